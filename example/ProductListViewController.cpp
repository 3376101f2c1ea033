#include "example/ProductListViewController.hpp"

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
    table->setDataSource({
        .numberOfRows = [] { return catalogue().size(); },
        .cellForRow = [](IndexPath path) { return make<ProductCell>(catalogue()[path.row]); },
        .didSelectRow = [this](IndexPath path) { showProduct(catalogue()[path.row]); },
    });
    pinEdges(*table);
}

void ProductListViewController::showProduct(const Product& product) {
    navigationController()->pushViewController(make<ProductViewController>(product), true);
}

} // namespace shop
