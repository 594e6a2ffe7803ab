#pragma once
// The products' NCM from the table of barcodes: a product whose barcode the
// table knows shows the table's NCM and is marked; one without NCM takes it,
// its registration found by code or added once, shared by every product of
// that NCM.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

// A product of the maintenance list.
struct TProdutoNCMEAN {
  int Pk = 0;
  int64_t CodigoBarra = 0;
  int PkNCM = 0;  // 0: no NCM
  std::string CodigoNCM, NCMEAN;
  bool Marcado = false;
};

// An NCM registration; Nova when added by AplicaNCMPorEAN.
struct TRegistroNCM {
  int Pk = 0;
  std::string Codigo;
  bool Nova = false;
};

// The table's NCM of every barcode (decimal text, as the table keeps it)
// applied to the products; a missing registration gets its key from
// NovaChave and is appended to Registros.
void AplicaNCMPorEAN(std::vector<TProdutoNCMEAN>& Produtos, const std::map<std::string, std::string>& Tabela,
                     std::vector<TRegistroNCM>& Registros, const std::function<int()>& NovaChave);
