return {{ {restaurantId = "CoffeeShop", name = "CoffeeShopLocaleKey", unlockSCPrice = 5} }}
