#pragma once
// The order export file of the reduced order form: one line per item, in item
// order, of the barcode, the quantity and the net unit price, each followed
// by "|", every line ended by CR LF; named by the issue year and the number.
#include <string>
#include <vector>

namespace ExportacaoPedido {

struct TItemExportado {
  std::string CodigoBarras;
  double Quantidade = 0;
  double ValorUnitario = 0;
  // The item is in the product's package unit, QtdePorEmbalagem to a package.
  bool NaEmbalagem = false;
  double QtdePorEmbalagem = 0;
};

// The barcode padded to 14 with "0" (the 14 rightmost when longer), the
// quantity with 3 decimals and no separator, the price with 3 decimals and a
// comma; a package of more than 1 counts in units, its price divided.
std::string LinhaItem(const TItemExportado& Item);
std::string Conteudo(const std::vector<TItemExportado>& Itens);
// The 4-digit year, the number in 6 digits, ".ped".
std::string NomeArquivo(int AnoEmissao, int Numero);
// The file Nome in the folder Pasta.
std::string CaminhoArquivo(const std::string& Pasta, const std::string& Nome);
// Conteudo written to a temporary file beside Caminho and renamed over it
// (an older file of that name replaced); false when any step failed.
bool GravaArquivo(const std::string& Caminho, const std::string& Conteudo);
inline const char* const MensagemSemPasta =
    "Pasta de exportação de pedidos não definida (DirExportaPedido, seção Client da configuração da estação).";

}  // namespace ExportacaoPedido
