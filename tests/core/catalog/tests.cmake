cartaval_core_test(core_catalog_tests
    catalog/axw1config_test.cpp
    catalog/installpathsuggestion_test.cpp
    catalog/logger_test.cpp
    catalog/units_test.cpp
)
