/*
 * Reads a remote seller's file and decides, step by step, whether it can be imported.
 * LeArquivoVendaExterna stops at the first refusal and returns its message; only a file that
 * passes its checks comes back as a TArquivoVendaExterna. TDocumentoVendaExterna::Abre takes such
 * a result, looks for a document with the same seller and seller number, and leaves the dataset
 * open only when there is none.
 */
#include "forms/vendas/LeituraVendaExterna.h"

#include <filesystem>

#include "Lib/core/DMClient.h"
#include "Lib/core/ConsultaTela.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibServidor.h"
#include "platform/base/Erros.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"

namespace {

// The row of Tabela with that key in the company's scope exists, and is in use.
bool ChaveDoEscopo(const char* Tabela, int Pk) {
  auto Q = ConsultaTela(std::string("Vendas.ChaveEmUsoDoEscopo.") + Tabela);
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
  // With an error code, is_regular_file answers false instead of throwing, so a missing path and a
  // folder get the same message.
  std::error_code Erro;
  if (!std::filesystem::is_regular_file(Caminho, Erro))
    return Pedido ? "Arquivo do Pedido não localizado." : "Arquivo do Orçamento não localizado.";
  VE::TArquivoVendaExterna Arquivo;
  try {
    const std::vector<std::string> Linhas = VE::LinhasDoArquivo(Caminho);
    // The raw lines are checked before they are parsed, and a refusal ends the reading here.
    // Conversion and input errors thrown by these calls become messages too.
    if (auto Recusa = VE::RecusaArquivo(Linhas, Documento)) return *Recusa;
    Arquivo = VE::LeArquivo(Linhas, Documento);
  } catch (const EConvertError& E) {
    return E.what();
  } catch (const EInOutError& E) {
    return E.what();
  }
  if (!ChaveDoEscopo("VENDEDOR", Arquivo.Vendedor))
    return "O vendedor " + std::to_string(Arquivo.Vendedor) + " do arquivo não é um vendedor ativo da empresa.";
  // Condition 0 skips the lookup and is accepted; 7, for example, must be found by ChaveDoEscopo.
  const int Condicao = Arquivo.Documento.CondicaoPagamento;
  // Only a condition for receivables, the one the documents' condition lookups show.
  if (Condicao != 0 && !ChaveDoEscopo("CONDICAOPAGAMENTO", Condicao))
    return "A condição de pagamento " + std::to_string(Condicao) +
           " do arquivo não é uma condição de recebimento da empresa.";
  return Arquivo;
}

TDocumentoVendaExterna::TDocumentoVendaExterna(VendaExterna::TDocumento Tipo) : Documento(Tipo) {
  if (TDMClient* Cliente = DMClient()) ShCVendaRemota.ParentConnection = &Cliente->SCGeralLoja;
  ShCVendaRemota.ChildName = "DMVendaRemota";
  cdsDocumento.RemoteServer = &ShCVendaRemota;
  cdsDocumento.ProviderName = Tipo == VendaExterna::TDocumento::Pedido ? "dspCadPedidoVenda" : "dspCadOrcamento";
}

std::optional<std::string> TDocumentoVendaExterna::Abre(const VendaExterna::TArquivoVendaExterna& Arquivo) {
  const bool Pedido = Documento == VendaExterna::TDocumento::Pedido;
  cdsDocumento.Close();
  // The parameters are fetched before ParamByName looks for them; their names differ between the
  // two providers, hence the choices below.
  cdsDocumento.FetchParams();
  TParams& P = cdsDocumento.Params;
  P.ParamByName(Pedido ? "FK_Empresas" : "iFK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  P.ParamByName(Pedido ? "iCodigoPedidoVendedor" : "iCodigoOrcVendedor").Value =
      TValor::Inteiro32(Arquivo.Documento.CodigoVendedor);
  P.ParamByName(Pedido ? "iFK_Vendedor" : "iFk_Vendedor").Value = TValor::Inteiro32(Arquivo.Vendedor);
  cdsDocumento.Abre();
  // No match: the empty dataset stays open, ready for the new document.
  if (cdsDocumento.IsEmpty()) return std::nullopt;
  cdsDocumento.Close();
  return Pedido ? "Pedido já Importado." : "Orçamento já Importado.";
}
