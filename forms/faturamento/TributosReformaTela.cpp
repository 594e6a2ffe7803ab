/*
 * Computes the reform's taxes of a document held in client datasets, over rates and codes queried
 * from the server. CalculaTributosReformaTela is the common step: it gathers the document's data
 * and parameters, runs the calculation and turns its refusal into text. The two functions for
 * copies first load the document by its key through TDocumentoLido; one drops the result with its
 * local datasets, the other posts it and applies it to the server. An empty optional means there
 * is no refusal.
 */
#include "forms/faturamento/TributosReformaTela.h"

#include <map>
#include <utility>

#include "Lib/core/ConsultaTela.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/Escopo.h"
#include "forms/faturamento/TributacaoNFSaida.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/net/SocketConnection.h"
#include "regras/impostos/TributosReformaDocumento.h"

namespace {

std::unique_ptr<TKvClientDataSet> AbreDaEmpresa(const char* Nome) {
  auto Q = ConsultaTela(Nome);
  AtribuiParamsEscopo(Q->Params, TEscopoEmpresa::Empresa);
  Q->Abre();
  return Q;
}

CalculoReforma::TParametrosReforma ParametrosDoServidor() {
  auto Aliquotas = ConsultaTela("Faturamento.AliquotasReforma");
  Aliquotas->Abre();
  // The dataset returned by AbreDaEmpresa is a temporary that lives until this statement ends,
  // long enough for its rows to be read.
  return {.Aliquotas = CalculoReforma::LeAliquotasReforma(*Aliquotas),
          .Classificacoes = CalculoReforma::LeClassificacoesTributarias(*AbreDaEmpresa("Faturamento.ClassificacoesTributarias"))};
}

CalculoReforma::TDocumentoReforma DocumentoDaTela(TKvClientDataSet& Cabecalho) {
  CalculoReforma::TDocumentoReforma D{.DataEmissao = Cabecalho.FieldByName("DATAEMISSAO").AsDateTime(),
                      .SimplesNacional = ConfiguracaoTributacaoLoja().SimplesNacional != "N"};
  // The start date is queried just for a company in the Simples, which is any setting other than
  // "N". Without a row InicioSimplesNacional keeps its initial value.
  if (D.SimplesNacional) {
    auto Inicio = AbreDaEmpresa("Faturamento.InicioReformaSimples");
    if (!Inicio->IsEmpty()) D.InicioSimplesNacional = Inicio->FieldByName("INICIOIBSCBSSIMPLES").AsDateTime();
  }
  // FindField is used because a header may lack this column; the reduction is read when the column
  // exists and has a value.
  const TField* Ente = Cabecalho.FindField("ENTEGOVERNAMENTAL");
  if (Ente && !Ente->IsNull()) D.pRedutorCompraGov = Cabecalho.FieldByName("PERCREDUTORCOMPRAGOV").AsCurrency();
  return D;
}

// The codes of each product and nature, read once for the document.
class TCodigosDoDocumento {
public:
  explicit TCodigosDoDocumento(TKvClientDataSet& Cabecalho)
      : FOperacao(Cabecalho.FieldByName("FK_OPNOTAFISCAL").AsInteger()),
        FEntidade(Cabecalho.FieldByName("FK_ENTIDADES").AsInteger()) {}

  CalculoReforma::TCodigosReformaItem operator()(TClientDataSet& Item) {
    // Operation and customer are fixed for the document, so product and nature are enough as key:
    // three items of product 10 and nature 3 make one query.
    const std::pair<int, int> Chave{Item.FieldByName("FK_GRADEPRODUTOS").AsInteger(),
                                    Item.FieldByName("FK_NATUREZAFISCAL").AsInteger()};
    const auto Achado = FLidos.find(Chave);
    if (Achado != FLidos.end()) return Achado->second;
    auto Q = ConsultaTela("Faturamento.CodigosReformaItem");
    AtribuiParamsEscopo(Q->Params, TEscopoEmpresa::Empresa);
    Q->Params.ParamByName("GRADE").Value = TValor::Inteiro32(Chave.first);
    Q->Params.ParamByName("NATUREZA").Value = TValor::Inteiro32(Chave.second);
    Q->Params.ParamByName("OPERACAO").Value = TValor::Inteiro32(FOperacao);
    Q->Params.ParamByName("ENTIDADE").Value = TValor::Inteiro32(FEntidade);
    Q->Abre();
    CalculoReforma::TCodigosReformaItem C;
    if (!Q->IsEmpty()) {
      const auto Texto = [&Q](const char* Coluna) { return Utf8::Apara(Q->FieldByName(Coluna).AsString()); };
      C = {Texto("CSTIBSCBS"), Texto("CCLASSTRIB"), Texto("CLASSEIS")};
    }
    // Blank codes from an empty result are stored too, so the same pair is not queried again.
    return FLidos[Chave] = C;
  }

private:
  int FOperacao, FEntidade;
  std::map<std::pair<int, int>, CalculoReforma::TCodigosReformaItem> FLidos;
};

// The document of Pk with its items.
class TDocumentoLido {
public:
  TDocumentoLido(TKvSharedConnection& Conexao, const TDocumentoCopiado& Documento, int Pk) {
    Cabecalho.RemoteServer = &Conexao;
    Cabecalho.ProviderName = Documento.Provedor;
    // Brings the provider's parameters, so the values by name are set after it and before the
    // open.
    Cabecalho.FetchParams();
    Cabecalho.Params.ParamByName("Pk").Value = TValor::Inteiro32(Pk);
    Documento.Parametros(Cabecalho.Params);
    Cabecalho.Abre();
    EncerraTransacaoServidor(Cabecalho);
    Itens.SetDataSetField(&Cabecalho.FieldByName(Documento.Itens));
  }
  // Itens hangs on a field of Cabecalho; declared after it, it is destroyed first.
  TKvClientDataSet Cabecalho;
  TKvClientDataSet Itens;
};

}  // namespace

std::optional<std::string> RecusaReformaDaCopia(TKvSharedConnection& Conexao, const TDocumentoCopiado& Documento,
                                                int Origem, TDateTime Emissao) {
  TDocumentoLido Lido(Conexao, Documento, Origem);
  if (Lido.Cabecalho.IsEmpty()) return std::nullopt;
  // The new date goes into the local header so that the calculation sees the copy's issue date. No
  // post or apply follows, and the edit is dropped with Lido.
  Lido.Cabecalho.Edit();
  Lido.Cabecalho.FieldByName("DATAEMISSAO").SetAsDateTime(Emissao);
  return CalculaTributosReformaTela(Lido.Cabecalho, Lido.Itens);
}

std::optional<std::string> GravaReformaDaCopia(TKvSharedConnection& Conexao, const TDocumentoCopiado& Documento,
                                               int Copia) {
  TDocumentoLido Lido(Conexao, Documento, Copia);
  if (Lido.Cabecalho.IsEmpty()) return std::nullopt;
  if (auto Recusa = CalculaTributosReformaTela(Lido.Cabecalho, Lido.Itens)) return Recusa;
  // The header is posted before the changes are counted, so that values still in edit go along;
  // with no change the server is not called.
  if (Lido.Cabecalho.EmEdicao()) Lido.Cabecalho.Post();
  if (Lido.Cabecalho.ChangeCount() != 0) AplicaComTransacao(Lido.Cabecalho);
  return std::nullopt;
}

std::optional<std::string> CalculaTributosReformaTela(TKvClientDataSet& Cabecalho, TKvClientDataSet& Itens) {
  if (!Itens.Active() || Itens.IsEmpty()) return std::nullopt;
  const CalculoReforma::TDocumentoReforma Documento = DocumentoDaTela(Cabecalho);
  const CalculoReforma::TParametrosReforma Parametros = ParametrosDoServidor();
  TCodigosDoDocumento Codigos(Cabecalho);
  // The calculation may move the current item, so the controls are held still and the position is
  // marked, to be restored on each way out.
  Itens.DisableControls();
  const TBookmark Marca = Itens.GetBookmark();
  std::optional<std::string> Recusa;
  try {
    CalculoReforma::CalculaTributosReformaDocumento(Cabecalho, Itens, Documento, Parametros,
                                    [&Codigos](TClientDataSet& Item) { return Codigos(Item); });
  } catch (const CalculoReforma::ETributosReforma& E) {
    // Just this exception becomes a refusal for the user; any other restores the item's position
    // and the controls and goes on to the caller.
    Recusa = E.what();
  } catch (...) {
    if (Itens.BookmarkValid(Marca)) Itens.GotoBookmark(Marca);
    Itens.EnableControls();
    throw;
  }
  if (Itens.BookmarkValid(Marca)) Itens.GotoBookmark(Marca);
  Itens.EnableControls();
  return Recusa;
}
