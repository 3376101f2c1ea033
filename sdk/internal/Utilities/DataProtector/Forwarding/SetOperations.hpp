#pragma once

#include "sdk/internal/Utilities/DataProtector/Forwarding/OperationsBase.hpp"
#include "sdk/internal/Utilities/DataProtector/Forwarding/SetAlgebra.hpp"

namespace vosket {

/// What a box offers for a ward that is a set. The questions take the read side; all others take the write side,
/// also those that answer a new set and leave the ward as it is.
template <class Ward>
class SetOperations : public OperationsBase<SetOperations<Ward>, Ward> {
    using Algebra = SetAlgebra<Ward>;
    using Element = typename Algebra::Element;

public:
    Insertion<Element> insert(Element element) {
        return this->write([&](Ward& ward) { return Algebra::insert(ward, std::move(element)); });
    }

    std::optional<Element> remove(const Element& element) {
        return this->write([&](Ward& ward) { return Algebra::remove(ward, element); });
    }

    /// Inserts the element in any case, and answers the one that it replaced.
    std::optional<Element> update(Element element) {
        return this->write([&](Ward& ward) {
            std::optional<Element> replaced = Algebra::remove(ward, element);
            Algebra::insert(ward, std::move(element));
            return replaced;
        });
    }

    void formUnion(const Ward& other) { change(Algebra::formUnion, other); }
    void formIntersection(const Ward& other) { change(Algebra::formIntersection, other); }
    void formSymmetricDifference(const Ward& other) { change(keepUnshared, other); }
    void subtract(const Ward& other) { change(Algebra::subtract, other); }

    Ward union_(const Ward& other) const { return changedCopy(Algebra::formUnion, other); }
    Ward intersection(const Ward& other) const { return changedCopy(Algebra::formIntersection, other); }
    Ward symmetricDifference(const Ward& other) const { return changedCopy(keepUnshared, other); }
    Ward subtracting(const Ward& other) const { return changedCopy(Algebra::subtract, other); }

    bool isDisjoint(const Ward& other) const {
        return this->read([&](const Ward& ward) { return Algebra::isDisjoint(ward, other); });
    }

    bool isSubset(const Ward& other) const {
        return this->read([&](const Ward& ward) { return Algebra::isSubset(ward, other); });
    }

    bool isSuperset(const Ward& other) const {
        return this->read([&](const Ward& ward) { return Algebra::isSubset(other, ward); });
    }

    bool isStrictSubset(const Ward& other) const {
        return this->read([&](const Ward& ward) { return isStrictlyInside(ward, other); });
    }

    bool isStrictSuperset(const Ward& other) const {
        return this->read([&](const Ward& ward) { return isStrictlyInside(other, ward); });
    }

private:
    void change(auto operation, const Ward& other) {
        this->write([&](Ward& ward) { operation(ward, other); });
    }

    Ward changedCopy(auto operation, const Ward& other) const {
        return this->readExclusively([&](Ward copy) {
            operation(copy, other);
            return copy;
        });
    }

    static void keepUnshared(Ward& set, const Ward& other) {
        Ward added = other;
        Algebra::subtract(added, set);
        Algebra::subtract(set, other);
        Algebra::formUnion(set, added);
    }

    static bool isStrictlyInside(const Ward& inner, const Ward& outer) {
        return Algebra::isSubset(inner, outer) && !Algebra::isSubset(outer, inner);
    }
};

/// Other sets are sequences, and have `contains` from there.
template <class Ward>
class OptionSetOperations : public SetOperations<Ward> {
public:
    bool contains(Ward members) const { return this->isSuperset(members); }
};

} // namespace vosket
