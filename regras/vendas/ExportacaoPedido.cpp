#include "regras/vendas/ExportacaoPedido.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/funcoes/LibFuncoesTexto.h"

namespace ExportacaoPedido {

namespace {

int64_t Milesimos(double Valor) { return std::llround(Arredonda(3, Valor) * 1000); }

std::string TresDecimaisComVirgula(double Valor) {
  const int64_t M = Milesimos(Valor);
  char Texto[40];
  std::snprintf(Texto, sizeof Texto, "%lld,%03lld", static_cast<long long>(M / 1000),
                static_cast<long long>(M % 1000));
  return Texto;
}

}  // namespace

std::string LinhaItem(const TItemExportado& Item) {
  double Quantidade = Item.Quantidade;
  double Valor = Item.ValorUnitario;
  if (Item.NaEmbalagem && Item.QtdePorEmbalagem > 1) {
    Quantidade *= Item.QtdePorEmbalagem;
    Valor /= Item.QtdePorEmbalagem;
  }
  return PadL(Item.CodigoBarras, 14, U'0') + "|" + std::to_string(Milesimos(Quantidade)) + "|" +
         TresDecimaisComVirgula(Valor) + "|\r\n";
}

std::string Conteudo(const std::vector<TItemExportado>& Itens) {
  std::string Texto;
  for (const TItemExportado& Item : Itens) Texto += LinhaItem(Item);
  return Texto;
}

std::string NomeArquivo(int AnoEmissao, int Numero) {
  return StrZero(4, 0, AnoEmissao) + StrZero(6, 0, Numero) + ".ped";
}

std::string CaminhoArquivo(const std::string& Pasta, const std::string& Nome) {
  return (std::filesystem::path(Pasta) / Nome).string();
}

bool GravaArquivo(const std::string& Caminho, const std::string& Conteudo) {
  const std::string Temporario = Caminho + ".tmp";
  std::FILE* Arquivo = std::fopen(Temporario.c_str(), "wb");
  if (!Arquivo) return false;
  const bool Escreveu = std::fwrite(Conteudo.data(), 1, Conteudo.size(), Arquivo) == Conteudo.size();
  const bool Fechou = std::fclose(Arquivo) == 0;
  if (Escreveu && Fechou && std::rename(Temporario.c_str(), Caminho.c_str()) == 0) return true;
  std::remove(Temporario.c_str());
  return false;
}

}  // namespace ExportacaoPedido
