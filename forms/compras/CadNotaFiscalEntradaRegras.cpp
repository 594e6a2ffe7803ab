#include "forms/compras/CadNotaFiscalEntradaRegras.h"

#include <string>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/compras/CadNotaFiscalEntrada.h"
#include "forms/fiscal/RotinasOperacoesDFe.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "regras/faturamento/NotaFiscalSaida.h"

namespace RegrasCadNotaFiscalEntrada {

namespace {

TCadNotaFiscalEntrada& NotaEntrada(TTelaGenerica& Tela) { return dynamic_cast<TCadNotaFiscalEntrada&>(Tela); }
bool ConfiguracaoEntradaSim(const char* Coluna) { return CampoConfiguracaoLoja(Coluna).AsString() == "S"; }

void InterrompeEntrada(TCustomButton* Botao) {
  if (Botao) Botao->InterrompeProcesso();
}

void RecusaGravacaoEntrada(TTelaGenerica& Tela, const std::string& Texto) {
  Mensagem(Texto, 1);
  Tela.Barra().BotaoGrava()->InterrompeProcesso();
}

void ApagaTodas(TKvClientDataSet& D) {
  if (!D.Active()) return;
  while (!D.IsEmpty()) {
    D.First();
    D.Delete();
  }
}

}  // namespace

void AtribuiParametros(TTelaGenerica& Tela) {
  Tela.DataSet().Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
}

void IniciaInclusao(TTelaGenerica& Tela) {
  TCadNotaFiscalEntrada& T = NotaEntrada(Tela);
  T.PedidosDaNota.clear();
  if (!T.NotaGeradaDePedido && !ConfiguracaoEntradaSim("NotaEntradaSemPedido")) {
    Mensagem(MensagemSemPedido, 1);
    InterrompeEntrada(T.Barra().BotaoInclue());
  }
}

void NovaNota(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  const TDateTime Hoje = Date();
  D.FieldByName("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
  D.FieldByName("DATAEMISSAO").SetAsDateTime(Hoje);
  D.FieldByName("DATALANCAMENTO").SetAsDateTime(Hoje);
  D.FieldByName("FK_TIPOFRETE").SetAsInteger(1);
  D.FieldByName("SERIENOTA").SetAsString("");
  D.FieldByName("ESPECIE").SetAsString("");
  for (const char* Campo : {"FRETESEGURODESPACESSBASEIPI", "SUBSTTRIBPORTOTAIS", "STATUSNOTA"})
    D.FieldByName(Campo).SetAsString("N");
  D.FieldByName("FK_FINALIDADEEMISSAONF").SetAsInteger(1);
  D.FieldByName("FORMAEMISSAONFE").SetAsInteger(1);
  D.FieldByName("FK_TIPOCALCULOICMS").SetAsInteger(CampoConfiguracaoLoja("TipoEmpresa").AsString() == "I" ? 1 : 2);
}

void ConfereAlteracao(TTelaGenerica& Tela) {
  TCadNotaFiscalEntrada& T = NotaEntrada(Tela);
  T.PedidosDaNota.clear();
  T.ListaPedidosNota();
}

void ConfereExclusao(TTelaGenerica& Tela) {
  TCadNotaFiscalEntrada& T = NotaEntrada(Tela);
  T.PedidosDaNota.clear();
  if (T.ExistemParcelasBaixadas()) {
    Mensagem(MensagemParcelasBaixadas, 1);
    InterrompeEntrada(T.Barra().BotaoExclue());
    return;
  }
  T.ListaPedidosNota();
}

void ConfereGravacao(TTelaGenerica& Tela) {
  TCadNotaFiscalEntrada& T = NotaEntrada(Tela);
  if (T.cdsItensNota().IsEmpty()) return RecusaGravacaoEntrada(T, "Não existem itens para a Nota.");
  if (T.cdsParcelasPagar.Active() && T.cdsParcelasPagar.IsEmpty()) {
    // A title without installments is not saved.
    ApagaTodas(T.cdsTitulosPagar);
  }
  if ((!T.cdsTitulosPagar.Active() || T.cdsTitulosPagar.IsEmpty()) && T.ColunaOperacao("GERAFINANCEIRO") == "S" &&
      T.ColunaOperacao("PARCELAMENTOOBRIGATORIO") == "S")
    return RecusaGravacaoEntrada(T, "Não foi defindo o parcelamento dos títulos.");
  T.ListaPedidosNota();
}

void AntesDeGravar(TTelaGenerica& Tela) {
  TField& Mensagem = Tela.DataSet().FieldByName("MENSAGEM");
  const std::string Texto = Mensagem.AsString();
  if (const std::string Final = RegrasNotaSaida::ComBrancoFinal(Texto); Final != Texto) Mensagem.SetAsString(Final);
}

void RecalculaPedidos(TCadNotaFiscalEntrada& T) {
  if (T.PedidosDaNota.empty()) return;
  TKvClientDataSet& M = T.cdsMudaStatusPedido;
  M.Close();
  M.FetchParams();
  M.Params.ParamByName("CFK_PEDIDOS").Value = TValor::Texto(T.PedidosDaNota);
  M.Open();
  M.Close();
}

void ConsultaNFe(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  if (!D.Active() || D.IsEmpty()) return;
  if (D.FieldByName("CHAVENFE").AsString().find_first_not_of(' ') == std::string::npos)
    return static_cast<void>(Mensagem("Chave da NF-e não informada.", 1));
  Tela.Barra().RecarregaRegistro();
  ConsultaNFeRecebida(&Tela, D.FieldByName("PK").AsInteger());
  Tela.Barra().RecarregaRegistro();
}

void ImprimeDanfe(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  if (D.Active() && !D.IsEmpty() && D.FieldByName("CHAVENFE").AsString().find_first_not_of(' ') != std::string::npos)
    ImprimeDanfeNotaEntrada(&Tela, D.FieldByName("PK").AsInteger());
}

// The NF-e buttons are for a saved invoice.
void ModoEdicao(TCadNotaFiscalEntrada& T) {
  T.TravaPainel(T.ExistemParcelasBaixadas());
  for (const char* Nome : {"BtnConsultaNFe", "BtnImprimeDanfe"})
    if (auto* B = dynamic_cast<TControl*>(T.FindComponent(Nome))) B->SetEnabled(false);
}

void ModoConsulta(TCadNotaFiscalEntrada& T) {
  T.NotaGeradaDePedido = false;
  T.TravaPainel(false);
  for (const char* Nome : {"BtnConsultaNFe", "BtnImprimeDanfe"})
    if (auto* B = dynamic_cast<TControl*>(T.FindComponent(Nome))) B->SetEnabled(true);
}

}  // namespace RegrasCadNotaFiscalEntrada
