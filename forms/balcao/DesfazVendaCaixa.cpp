// A cash sale undone by its order, or a counter sale by its invoice (one of
// the station's series): the database reverses it in one call, or refuses
// with its reason.
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/estoque/FerramentasEstoque.h"
#include "platform/data/Field.h"
#include "platform/net/Protocolo.h"

namespace {

void SerieDaEstacao(TTelaGenerica& Tela) { Tela.DataSet().FieldByName("FK_SerieNota").SetAsInteger(LeSerieNota()); }

// The server runs the undo of the row's document (Campo) in one call, its
// key in Parametro; a refusal raises the database's own text.
void DesfazVenda(TTelaGenerica& Tela, const char* Parametro, const char* Campo) {
  TKvClientDataSet Procedimento;
  Procedimento.RemoteServer = &Tela.Modulo();
  Procedimento.ProviderName = "dspSPDesfazVendaCaixa";
  Procedimento.FetchParams();
  Procedimento.Params.ParamByName(Parametro).Value = TValor::Inteiro32(ChaveParametro(Tela, Campo));
  try {
    Procedimento.Execute();
  } catch (const EErroServidor& E) {
    throw EErroServidor(MensagemErroBanco(E.what(), E.SQLCode(), TUpdateKind::ukModify), E.SQLCode());
  }
  Tela.Close();
}

}  // namespace

extern const DefinicaoTela DesfazVendaCaixaPorNF{
    .Classe = "TDesfazVendaCaixaPorNF",
    .Caption = "Desfaz Venda Caixa",
    .Rotina = "AbreDesfazVendaCaixaPorNF",
    .Argumentos = "",
    .Modulo = "DMCaixaExpresso",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {[] {
                 DefinicaoCampo C = CamposTela::Lookup("FK_NotaFiscalSaida", "Nota Fiscal", "NotasVendaCaixa", true);
                 C.Nome = "DBLCBNotaFiscal";
                 C.ParametrosLookup = {{.Parametro = "FK_SERIENOTA", .Campo = "FK_SerieNota"}};
                 return C;
               }(),
               [] {
                 DefinicaoCampo C = CamposTela::Numero("FK_SerieNota", "Série", "999999");
                 C.Visivel = [] { return false; };
                 return C;
               }()},
    .Eventos = {{"TDesfazVendaCaixaPorNF", "OnShow", SerieDaEstacao}},
    .Execucao = {.Texto = "Desfazendo Venda do Caixa",
                 .Executa = [](TTelaGenerica& Tela) { DesfazVenda(Tela, "IFK_NOTAFISCALSAIDA", "FK_NotaFiscalSaida"); }},
};

extern const DefinicaoTela DesfazVendaCaixa{
    .Classe = "TDesfazVendaCaixa",
    .Caption = "Desfaz Venda Caixa",
    .Rotina = "AbreDesfazVendaCaixa",
    .Argumentos = "",
    .Modulo = "DMUtilitarios",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {[] {
      DefinicaoCampo C = CamposTela::Lookup("FK_PedidoVenda", "Pedido", "PedidosRecebidosCaixa", true);
      C.Nome = "DBLCBPedidoVenda";
      return C;
    }()},
    .Execucao = {.Texto = "Desfazendo Venda do Caixa",
                 .Executa = [](TTelaGenerica& Tela) { DesfazVenda(Tela, "IFK_PEDIDOEXCLUIR", "FK_PedidoVenda"); }},
};
