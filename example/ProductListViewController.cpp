/*
 * Shows the catalogue as a table whose row numbers are positions in the catalogue. Making a cell,
 * opening a product and answering a save button all look the product up by that number, so they
 * agree as long as the catalogue keeps its order.
 */
#include "example/ProductListViewController.hpp"

#include "example/Offerings.hpp"
#include "example/ProductCell.hpp"
#include "example/ProductViewController.hpp"
#include "example/Style.hpp"
#include "platform/UI/UINavigationController.hpp"

namespace shop {

void ProductListViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    setTitle("Vosket Shop");
    view()->setBackgroundColor(colors::paper);

    const auto table = add(*view(), make<UITableView>());
    table->setBackgroundColor(colors::paper);
    table->setRowHeight(ProductCell::height);
    // Cells get only a weak reference to this controller, so their buttons do not keep it alive.
    table->setDataSource({
        .numberOfRows = [] { return catalogue().size(); },
        .cellForRow = [this](IndexPath path) { return make<ProductCell>(catalogue()[path.row], weak(this)); },
        .didSelectRow = [this](IndexPath path) { showProduct(catalogue()[path.row]); },
    });
    pinEdges(*table);
}

std::shared_ptr<vosket::VosketOfferingRequest>
ProductListViewController::productOfferingForRaw(vosket::VosketButton& /*button*/, IndexPath row) {
    return offeringOf(catalogue()[row.row]);
}

void ProductListViewController::showProduct(const Product& product) {
    // The next screen keeps a reference to the product, so it must be a catalogue entry and not a
    // temporary copy.
    navigationController()->pushViewController(make<ProductViewController>(product), true);
}

} // namespace shop
