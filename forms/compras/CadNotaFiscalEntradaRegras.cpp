#include "forms/compras/CadNotaFiscalEntradaRegras.h"

#include <string>
#include <vector>

#include "platform/base/Decimal.h"

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/compras/CadNotaFiscalEntrada.h"
#include "forms/comum/Rotinas.h"
#include "forms/fiscal/RotinasOperacoesDFe.h"
#include "forms/produtos/SelImpEtiquetaProdutos.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Forms.h"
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

TDecimal SomaEntrada(TKvClientDataSet& D, const char* Campo) {
  TDecimal Soma;
  if (D.Active())
    for (D.First(); !D.Eof(); D.Next()) Soma += D.FieldByName(Campo).AsBCD();
  return Soma;
}

// Each item controlling serial numbers or lots has them for its stock quantity.
std::string RecusaLotesSeries(TCadNotaFiscalEntrada& T) {
  TKvClientDataSet& I = T.cdsItensNota();
  for (I.First(); !I.Eof(); I.Next())
    if (std::string Recusa = T.RecusaLotesSeriesItem(); !Recusa.empty()) return Recusa;
  return {};
}

std::string RecusaApropriacoes(TCadNotaFiscalEntrada& T) {
  if (!T.cdsTitulosPagar.Active() || T.cdsTitulosPagar.IsEmpty()) return {};
  const TDecimal Titulo = T.cdsTitulosPagar.FieldByName("VALORTOTAL").AsBCD().ComEscala(2);
  const struct {
    TKvClientDataSet* Linhas;
    const char* Obrigatoria;
    const char* MensagemObrigatoria;
    const char* MensagemTotal;
  } Listas[] = {
      {&T.cdsApropriacaoClassFinanceira, "ApropClassFinanObrigatorio",
       "Apropriações em Classificações Financeiras obrigatórias",
       "Total de Apropriações em Classificações Financeiras diferente do valor do Título"},
      {&T.cdsApropriacaoCentroCustos, "ApropCentroCustoObrigatorio", "Apropriações em Centro de Custo obrigatórias",
       "Total de Apropriações em Centro de Custos diferente do valor do Título"},
      {&T.cdsApropriacaoAreas, "ApropAreaObrigatorio", "Apropriações em Áreas obrigatórias",
       "Total de Apropriações em Áreas da Empresa diferente do valor do Título"},
  };
  for (const auto& L : Listas) {
    const bool Vazia = !L.Linhas->Active() || L.Linhas->IsEmpty();
    if (Vazia && ConfiguracaoEntradaSim(L.Obrigatoria)) return L.MensagemObrigatoria;
    if (!Vazia && SomaEntrada(*L.Linhas, "VALOR").ComEscala(2) != Titulo) return L.MensagemTotal;
  }
  return {};
}

// The deliveries of the orders take the invoice's entry date.
void DataEntregaDosPedidos(TCadNotaFiscalEntrada& T) {
  TKvClientDataSet& I = T.cdsItensNota();
  TKvClientDataSet& E = T.cdsEntregaPedido;
  const TField& Lancamento = T.DataSet().FieldByName("DATALANCAMENTO");
  if (!I.Active() || Lancamento.IsNull()) return;
  for (I.First(); !I.Eof(); I.Next())
    for (E.First(); !E.Eof(); E.Next()) {
      if (!E.FieldByName("DATAENTREGA").IsNull() &&
          E.FieldByName("DATAENTREGA").AsDateTime() == Lancamento.AsDateTime())
        continue;
      E.Edit();
      E.FieldByName("DATAENTREGA").SetAsDateTime(Lancamento.AsDateTime());
      E.Post();
    }
}

}  // namespace

void AtribuiParametros(TTelaGenerica& Tela) {
  Tela.DataSet().Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
}

void IniciaInclusao(TTelaGenerica& Tela) {
  TCadNotaFiscalEntrada& T = NotaEntrada(Tela);
  T.PedidosDaNota.clear();
  T.RetomaInclusaoEmLote();
  if (!T.NotaGeradaDePedido && !ConfiguracaoEntradaSim("NotaEntradaSemPedido")) {
    Mensagem(MensagemSemPedido, 1);
    InterrompeEntrada(T.Barra().BotaoInclue());
  }
}

void NovaNota(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  NotaEntrada(Tela).SomaPesoBruto = NotaEntrada(Tela).SomaPesoLiquido = true;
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
  if (const std::string Recusa = RecusaLotesSeries(T); !Recusa.empty()) return RecusaGravacaoEntrada(T, Recusa);
  if (T.cdsParcelasPagar.Active() && T.cdsParcelasPagar.IsEmpty()) {
    // A title without installments is not saved.
    ApagaTodas(T.cdsTitulosPagar);
  }
  if ((!T.cdsTitulosPagar.Active() || T.cdsTitulosPagar.IsEmpty()) && T.ColunaOperacao("GERAFINANCEIRO") == "S" &&
      T.ColunaOperacao("PARCELAMENTOOBRIGATORIO") == "S")
    return RecusaGravacaoEntrada(T, "Não foi defindo o parcelamento dos títulos.");
  if (const std::string Recusa = RecusaApropriacoes(T); !Recusa.empty()) return RecusaGravacaoEntrada(T, Recusa);
  T.ListaPedidosNota();
  DataEntregaDosPedidos(T);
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

void Etiquetas(TTelaGenerica& Tela) {
  TCadNotaFiscalEntrada& T = NotaEntrada(Tela);
  TKvClientDataSet& I = T.cdsItensNota();
  std::vector<TRecEtiquetasCodBarra> Pedidos;
  if (I.Active()) {
    I.DisableControls();
    for (I.First(); !I.Eof(); I.Next())
      Pedidos.push_back({.PkGradeProduto = I.FieldByName("FK_GRADEPRODUTO").AsInteger(),
                         .CodigoProduto = I.FieldByName("CODIGOPRODUTO").AsString(),
                         .DescricaoProduto = I.FieldByName("DESCRICAOPRODUTO").AsString(),
                         .Quantidade = I.FieldByName("QUANTIDADEITEM").AsBCD().ParaReal()});
    I.First();
  }
  T.DataSet().DisableControls();
  AbreSelImpEtiquetaProdutos(&T, Pedidos, 0);
  T.DataSet().EnableControls();
  if (I.Active()) I.EnableControls();
}

void GeraNota(TTelaGenerica& Tela) {
  TCadNotaFiscalEntrada& T = NotaEntrada(Tela);
  auto* Menu = dynamic_cast<TPopupMenu*>(T.FindComponent("pmGeraNota"));
  if (!Menu) {
    Menu = Cria<TPopupMenu>(T, "pmGeraNota");
    AcrescentaItemMenu(T, *Menu, "imPedidoCompra", "Pedido de Compra", [&T] { T.GeraNotaDePedidos(); });
    AcrescentaItemMenu(T, *Menu, "imPeloXML", "Pelo XML", [&T] {
      AbreRotinaNomeada("AbreGeraNFEntradaPeloXML", &T, std::vector<TValorRotina>{std::string()});
    });
    AcrescentaItemMenu(T, *Menu, "imPelaNFSaida", "Pela NF de Saída", [&T] {
      if (const int Nota = AbreRotinaNomeada("AbreGeraNFEntradaPelaNFSaida", &T, std::vector<TValorRotina>{}))
        T.Barra().VaiParaRegistro(Nota, true);
    });
    AcrescentaItemMenu(T, *Menu, "imRetornoLocacao", "Retorno Locação", [] {});
  }
  MostraMenuBotao(dynamic_cast<TControl*>(T.FindComponent("BtnGeraNota")), Menu);
}

// The NF-e buttons, the generation and the labels are for a saved invoice.
void ModoEdicao(TCadNotaFiscalEntrada& T) {
  T.TravaPainel(T.ExistemParcelasBaixadas());
  for (const char* Nome : {"BtnConsultaNFe", "BtnImprimeDanfe", "BtnEtiquetas", "BtnGeraNota"})
    if (auto* B = dynamic_cast<TControl*>(T.FindComponent(Nome))) B->SetEnabled(false);
}

void ModoConsulta(TCadNotaFiscalEntrada& T) {
  T.NotaGeradaDePedido = false;
  T.SomaPesoBruto = T.SomaPesoLiquido = false;
  T.TravaPainel(false);
  for (const char* Nome : {"BtnConsultaNFe", "BtnImprimeDanfe", "BtnEtiquetas", "BtnGeraNota"})
    if (auto* B = dynamic_cast<TControl*>(T.FindComponent(Nome))) B->SetEnabled(true);
}

}  // namespace RegrasCadNotaFiscalEntrada
