#include "forms/vendas/LeituraVendaExterna.h"

#include <cstdint>
#include <filesystem>

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibServidor.h"
#include "platform/base/Erros.h"
#include "platform/data/Params.h"

namespace {

// The row of Tabela with that key in the company's scope exists (with the
// extra condition, the program's own text).
bool ChaveDoEscopo(const char* Tabela, int Pk, const char* Condicao) {
  auto Q = DataSetAdHoc(std::string("select count(*) as N from ") + Tabela +
                        " where PK = :PK and (FK_EMPRESAS = :EMPRESA or FK_GRUPOEMPRESAS = :GRUPO)" + Condicao);
  Q->Params.ParamByName("PK").Value = TValor::Inteiro32(Pk);
  Q->Params.ParamByName("EMPRESA").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  Q->Params.ParamByName("GRUPO").Value = TValor::Inteiro32(KvAmbiente().PkGrupoEmpresas);
  Q->Abre();
  return Q->FieldByName("N").AsInteger() > 0;
}

}  // namespace

std::variant<VendaExterna::TArquivoVendaExterna, std::string> LeArquivoVendaExterna(const std::string& Caminho,
                                                                                     VendaExterna::TDocumento Documento) {
  namespace VE = VendaExterna;
  const bool Pedido = Documento == VE::TDocumento::Pedido;
  std::error_code Erro;
  if (!std::filesystem::is_regular_file(Caminho, Erro))
    return Pedido ? "Arquivo do Pedido não localizado." : "Arquivo do Orçamento não localizado.";
  VE::TArquivoVendaExterna Arquivo;
  try {
    const std::vector<std::string> Linhas = VE::LinhasDoArquivo(Caminho);
    if (auto Recusa = VE::RecusaArquivo(Linhas, Documento)) return *Recusa;
    Arquivo = VE::LeArquivo(Linhas, Documento);
  } catch (const EConvertError& E) {
    return E.what();
  } catch (const EInOutError& E) {
    return E.what();
  }
  if (!ChaveDoEscopo("VENDEDOR", Arquivo.Vendedor, " and ATIVO = 'S'"))
    return "O vendedor " + std::to_string(Arquivo.Vendedor) + " do arquivo não é um vendedor ativo da empresa.";
  const int64_t Condicao = Arquivo.Documento.CondicaoPagamento;
  if (Condicao != 0 && (Condicao < 0 || Condicao > INT32_MAX || !ChaveDoEscopo("CONDICAOPAGAMENTO", static_cast<int>(Condicao), "")))
    return "A condição de pagamento " + std::to_string(Condicao) + " do arquivo não pertence à empresa.";
  return Arquivo;
}
