// The maintenance order: the order with its product under maintenance (a
// one-row detail), its items with their lots and serial numbers through the
// pickers, the item and order totals, the checks of the customer, the
// prices and the lots, and the status row of "Em Aberto" written in the
// save's transaction.
#include "forms/servicos/CadPedidoManutencao.h"

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomButtonDetalhe.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/EventosTela.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/Rotinas.h"
#include "forms/produtos/ManLoteProduto.h"
#include "forms/produtos/ManNumeroSerieProduto.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "regras/servicos/TotaisManutencao.h"
#include "regras/vendas/Orcamento.h"

extern const DefinicaoTela CadPedidoManutencao;

namespace {

constexpr int TipoServico = 10;
constexpr uint16_t TeclaQuantidadeManutencao = Teclas::VK_F1 + 10;  // F11

int ChaveManutencao(const TClientDataSet& D, const char* Campo) {
  const TField* F = D.Active() ? D.FindField(Campo) : nullptr;
  return F && !F->IsNull() ? F->AsInteger() : 0;
}

TDecimal DecimalManutencao(const TField& F) { return F.IsNull() ? TDecimal() : F.AsBCD(); }

bool ConfiguracaoManutencao(const char* Nome) {
  const TField* F = DMKovraLoja()->cdsConfiguracaoLoja.FindField(Nome);
  return F && F->AsString() == "S";
}

int ChaveConfiguracaoManutencao(const char* Nome) {
  const TField* F = DMKovraLoja()->cdsConfiguracaoLoja.FindField(Nome);
  return F && !F->IsNull() ? F->AsInteger() : 0;
}

TCadPedidoManutencao& Pedido(TTelaGenerica& Tela) { return dynamic_cast<TCadPedidoManutencao&>(Tela); }

TKvDbLookupComboBox& ComboManutencao(TWinControl* Controle) { return dynamic_cast<TKvDbLookupComboBox&>(*Controle); }

}  // namespace

TCadPedidoManutencao::TCadPedidoManutencao(TComponent* Dono) : TTelaGenerica(Dono, CadPedidoManutencao) {
  Barra().SetInclusaoEmLote(true);
  Barra().SetOtimizaSelect(true);
  Barra().SetTipoPesquisa(tpIgual);
  if (TDMClient* Cliente = DMClient()) ShCProcedures.ParentConnection = &Cliente->SCGeralLoja;
  ShCProcedures.ChildName = "DMProcedures";
  cdsDadosProduto.RemoteServer = &ShCProcedures;
  cdsDadosProduto.ProviderName = "dspDadosProdutoLcto";
  cdsPrecoVendaProduto.RemoteServer = &ShCProcedures;
  cdsPrecoVendaProduto.ProviderName = "dspPrecoVendaProduto";
  cdsHistoricoPedido.RemoteServer = &Modulo();
  cdsHistoricoPedido.ProviderName = "dspHistoricoPedido";
  cdsHistoricoPedido.OnNewRecord = [this](TClientDataSet&) { NovoHistorico(); };
  for (auto [D, Generator] :
       {std::pair{&Lotes(), "G_MOVTOLOTEPRODUTO"}, std::pair{&Series(), "G_MOVTONUMEROSERIEPRODUTO"}})
    D->OnNewRecord = [Generator](TClientDataSet& N) { N.FieldByName("Pk").SetAsInteger(LeGenerator(Generator)); };
  for (const char* Campo : {"VALORTOTAL", "VALORLIQUIDO", "DESCRICAOSITUACAO"})
    HabilitaEdicao(ControleDoCampo(Campo), false);

  auto& Cliente = ComboManutencao(ControleDaLinha("ProdutoEmManutencao", "FK_ENTIDADES"));
  Cliente.SetOnValida([this](TComponent*, bool& Valido) {
    if (!ConfereCliente()) Valido = false;
  });
  EncadeiaEvento(Cliente.OnAfterDisplayEdits, [this] { ClienteMostrado(); });
  EncadeiaEvento(Cliente.OnEnter, [this, &Cliente] { FClienteAoEntrar = Cliente.LeText(); });
  EncadeiaEvento(Cliente.OnExit, [this, &Cliente] {
    if (DataSet().EmEdicao() && Cliente.LeText() != FClienteAoEntrar) ClienteDeixado();
  });
  auto& Contato = ComboManutencao(ControleDaLinha("ProdutoEmManutencao", "FK_ENTIDADESCONTATO"));
  EncadeiaEvento(Contato.OnEnter, [this, &Contato] { FContatoAoEntrar = Contato.LeText(); });
  EncadeiaEvento(Contato.OnExit, [this, &Contato] {
    if (!Utf8::Apara(Contato.LeText()).empty() && Contato.LeText() != FContatoAoEntrar) ContatoDeixado();
  });
  auto& ProdutoManutencao = ComboManutencao(ControleDaLinha("ProdutoEmManutencao", "FK_GRADEPRODUTO"));
  EncadeiaEvento(ProdutoManutencao.OnEnter,
                     [this, &ProdutoManutencao] { FProdutoManutencaoAoEntrar = ProdutoManutencao.LeText(); });
  EncadeiaEvento(ProdutoManutencao.OnAfterDisplayEdits, [this] { AjustaNumeroSerieProduto(); });
  EncadeiaEvento(ProdutoManutencao.OnExit, [this, &ProdutoManutencao] {
    if (Produto().EmEdicao() && ProdutoManutencao.LeText() != FProdutoManutencaoAoEntrar) ProdutoManutencaoDeixado();
  });

  TDetalhe& I = *Detalhe("Itens");
  auto& ProdutoItem = ComboManutencao(I.Controles.at("FK_GRADEPRODUTO"));
  ProdutoItem.SetOnValida([this](TComponent*, bool& Valido) {
    if (!ConfereProdutoItem()) Valido = false;
  });
  EncadeiaEvento(ProdutoItem.OnAfterDisplayEdits, [this] { ProdutoItemMostrado(); });
  EncadeiaEvento(ProdutoItem.OnEnter, [this, &ProdutoItem] { FProdutoItemAoEntrar = ProdutoItem.LeText(); });
  EncadeiaEvento(ProdutoItem.OnExit, [this, &ProdutoItem] {
    if (EmEdicaoItem() && ProdutoItem.LeText() != FProdutoItemAoEntrar) ProdutoItemDeixado();
  });
  TWinControl* Quantidade = I.Controles.at("QUANTIDADE");
  EncadeiaEvento(Quantidade->OnExit, [this] { QuantidadeDeixada(); });
  // F11 types the quantity of this item where the store does not let it be typed.
  ProdutoItem.Edit()->OnKeyDown = [this, Quantidade, Antes = ProdutoItem.Edit()->OnKeyDown](
                                      TComponent* S, uint16_t& Key, TShiftState Shift) {
    if (Antes) Antes(S, Key, Shift);
    if (Key != TeclaQuantidadeManutencao || Shift != 0 || !EmEdicaoItem() ||
        ConfiguracaoManutencao("EditaQuantidadeItem"))
      return;
    Key = 0;
    FQuantidadePorF11 = FPulaAposProduto = true;
    HabilitaEdicao(Quantidade, true);
    FocusControl(Quantidade);
  };
  TKvToolBarDetalhe& TbItens = *I.Barra;
  TKvCustomButtonDetalhe* GravaItem = TbItens.BotaoGrava();
  GravaItem->OnClick = [this, GravaItem, Antes = GravaItem->OnClick](TComponent* S) {
    if (Antes) Antes(S);
    if (!ConfereItem()) GravaItem->InterrompeProcesso();
  };
  for (TNotifyEvent* Modo : {&TbItens.OnAfterModoEdicao, &TbItens.OnAfterModoConsulta, &Barra().OnAfterModoEdicao,
                             &Barra().OnAfterModoConsulta})
    EncadeiaEvento(*Modo, [this] {
      AjustaEdicaoItens();
      AjustaBotoesLoteSerie();
      AjustaNumeroSerieProduto();
    });
  EncadeiaEvento(Barra().OnAfterModoConsulta, [this] {
    for (const char* Botao : {"BtnIrRemessa", "BtnIrVenda", "BtnIrServico", "BtnIrEntrada"})
      if (auto* B = dynamic_cast<TControl*>(FindComponent(Botao))) B->SetEnabled(true);
  });
  auto& Grava = dynamic_cast<TBtnGrava&>(*Barra().BotaoGrava());
  Grava.BeforeCommit = [this, &Grava, Antes = Grava.BeforeCommit](TComponent* S) {
    if (Antes) Antes(S);
    GravaHistorico();
    if (cdsHistoricoPedido.ApplyUpdates(0) != 0) Grava.InterrompeProcesso();
  };
}

TKvClientDataSet& TCadPedidoManutencao::Produto() { return Linha("ProdutoEmManutencao")->DataSet; }
TKvClientDataSet& TCadPedidoManutencao::Itens() { return Detalhe("Itens")->DataSet; }
TKvClientDataSet& TCadPedidoManutencao::Lotes() { return Detalhe("Lotes")->DataSet; }
TKvClientDataSet& TCadPedidoManutencao::Series() { return Detalhe("NumeroSerie")->DataSet; }

bool TCadPedidoManutencao::EmEdicaoItem() { return Itens().EmEdicao(); }

int TCadPedidoManutencao::VendedorDoUsuario() { return DMKovraLoja()->VendedorDoUsuario(); }

bool TCadPedidoManutencao::SituacaoExigeLotes() {
  const int Situacao = ChaveManutencao(DataSet(), "FK_STATUS");
  return Situacao == 2 || Situacao == 3;
}

bool TCadPedidoManutencao::ControlaLote() { return Controla("ControlaLoteProduto"); }

bool TCadPedidoManutencao::ControlaSerie() { return Controla("ControlaNumeroSerie"); }

bool TCadPedidoManutencao::Controla(const char* Campo) {
  TKvClientDataSet& I = Itens();
  const auto Sim = [&I](const char* Nome) {
    const TField* F = I.Active() ? I.FindField(Nome) : nullptr;
    return F && F->AsString() == "S";
  };
  return Sim(Campo) && Sim("ControlaEstoque") && ChaveConfiguracaoManutencao("FK_EstoqueSaida") != 0;
}

TDecimal TCadPedidoManutencao::ArredondaQuantidade(const TDecimal& Valor) {
  return Valor.ComEscala(DecimaisQtdeSaidaLoja());
}

TDecimal TCadPedidoManutencao::TotalLotes() {
  TKvClientDataSet& L = Lotes();
  TDecimal Total;
  if (!L.Active()) return Total;
  TClientDataSet Copia;
  L.CopiaDadosPara(Copia, true);
  for (Copia.First(); !Copia.Eof(); Copia.Next()) Total += DecimalManutencao(Copia.FieldByName("Quantidade"));
  return Total;
}

int TCadPedidoManutencao::TotalSeries() { return Series().Active() ? Series().RecordCount() : 0; }

void TCadPedidoManutencao::Prepara() {
  RecarregaConfiguracaoLoja();
  AplicaCasasDecimaisSaida(*this, {.EditsQuantidade = {"DbENQuantidade"},
                                   .EditsValor = {"DbENValorUnitario"},
                                   .Campos = {{&Itens(), {"Quantidade"}, {"ValorUnitario"}}}});
  for (const char* Nome : {"DBLCBProdutoManutencao", "DBLCBProduto"})
    if (auto* Combo = dynamic_cast<TKvCustomDbLookupComboBox1*>(FindComponent(Nome)))
      AjustaDescricaoLookupProduto(*Combo, "S", "GRADEPRODUTO");
  if (TDetalhe* I = Detalhe("Itens")) AjustaColunasGradeItens(*I->Grid);
  if (ConfiguracaoManutencao("VendedorObrigatorioPedidoNota"))
    if (auto* Vendedor = dynamic_cast<TKvDbLookupComboBox*>(FindComponent("DbLCBVendedor")))
      Vendedor->Kovra()->SetObrigatorio(true);
  Detalhe("Itens")->Barra->SetAceitaRepetidos(ConfiguracaoManutencao("LancarProdutoRepetidoNotaPedido"));
  AjustaEdicaoItens();
  AjustaBotoesLoteSerie();
}

void TCadPedidoManutencao::AjustaEdicaoItens() {
  TDetalhe& I = *Detalhe("Itens");
  const bool Item = EmEdicaoItem();
  const bool Servico = ChaveManutencao(Itens(), "FK_TipoProduto") == TipoServico;
  HabilitaEdicao(I.Controles.at("QUANTIDADE"), ConfiguracaoManutencao("EditaQuantidadeItem"));
  HabilitaEdicao(I.Controles.at("FK_UNIDADEMEDIDA"), ConfiguracaoManutencao("EditaUnidadeItem") && Item && !Servico);
  HabilitaEdicao(I.Controles.at("VALORUNITARIO"), ConfiguracaoManutencao("EditaValorUnitarioItem"));
  HabilitaEdicao(I.Controles.at("VALORTOTAL"), false);
}

void TCadPedidoManutencao::AjustaBotoesLoteSerie() {
  if (auto* B = dynamic_cast<TControl*>(FindComponent("BtnLotes"))) B->SetEnabled(ControlaLote());
  if (auto* B = dynamic_cast<TControl*>(FindComponent("BtnNumeroSerie"))) B->SetEnabled(ControlaSerie());
}

void TCadPedidoManutencao::NovoPedido() {
  TKvClientDataSet& P = DataSet();
  P.FieldByName("FK_Empresas").SetAsInteger(KvAmbiente().PkEmpresa());
  P.FieldByName("Data").SetAsDateTime(Date());
  P.FieldByName("FK_Status").SetAsInteger(1);
  P.FieldByName("DescricaoSituacao").SetAsString("Em Aberto");
  if (auto* Vendedor = dynamic_cast<TKvDbLookupComboBox*>(FindComponent("DbLCBVendedor")))
    HabilitaEdicao(Vendedor, VendedorDoUsuario() == 0);
}

void TCadPedidoManutencao::NovoProduto() {
  TKvClientDataSet& R = Produto();
  R.FieldByName("FK_PedidoManutencao").SetAsInteger(DataSet().Pk());
  R.FieldByName("Garantia").SetAsString("N");
  if (const int Vendedor = VendedorDoUsuario()) R.FieldByName("FK_Vendedor").SetAsInteger(Vendedor);
  if (const int Condicao = ChaveConfiguracaoManutencao("FK_CondicaoPagamento"))
    R.FieldByName("FK_CondicaoPagamento").SetAsInteger(Condicao);
}

void TCadPedidoManutencao::NovoHistorico() {
  TKvClientDataSet& H = cdsHistoricoPedido;
  H.FieldByName("FK_Usuarios").SetAsInteger(KvAmbiente().iPkUsuario);
  H.FieldByName("FK_PedidoManutencao").SetAsInteger(DataSet().Pk());
  H.FieldByName("FK_SituacaoPedidoManutencao").SetAsInteger(1);
}

bool TCadPedidoManutencao::ConfereCliente() {
  if (!DataSet().EmEdicao()) return true;
  auto& Combo = ComboManutencao(ControleDaLinha("ProdutoEmManutencao", "FK_ENTIDADES"));
  const TClientDataSet& C = Combo.Dados();
  if (!C.Active() || C.IsEmpty()) return true;
  if (ChaveManutencao(C, "FK_TIPOBLOQUEIO") > 1) {
    const bool Aceita = ConfiguracaoManutencao("AceitaClienteBloqueadoOrcamento");
    Mensagem(RegrasOrcamento::MensagemClienteBloqueado(C.FieldByName("DESCRICAOBLOQUEIO").AsString(),
                                                       C.FieldByName("OBSERVACAOBLOQUEIO").AsString()),
             Aceita ? 2 : 1);
    if (!Aceita) return false;
  }
  if (RegrasOrcamento::RecusaClienteInativo(ChaveManutencao(C, "FK_SITUACAO"),
                                            ConfiguracaoManutencao("ReativarClientesAutomaticamente"))) {
    Mensagem("Cliente Inativo.", 1);
    return false;
  }
  return true;
}

void TCadPedidoManutencao::ClienteMostrado() {
  TKvClientDataSet& R = Produto();
  if (!R.EmEdicao()) return;
  const TClientDataSet& C = ComboManutencao(ControleDaLinha("ProdutoEmManutencao", "FK_ENTIDADES")).Dados();
  if (!C.Active() || C.IsEmpty() || ChaveManutencao(C, "PK") != ChaveManutencao(R, "FK_Entidades")) return;
  if (ConfiguracaoManutencao("AtribuiVendedorDoCliente") && ChaveManutencao(R, "FK_Vendedor") == 0)
    if (const int Vendedor = ChaveManutencao(C, "FK_VENDEDORES")) R.FieldByName("FK_Vendedor").SetAsInteger(Vendedor);
  if (ChaveManutencao(R, "FK_CondicaoPagamento") == 0)
    if (const int Condicao = ChaveManutencao(C, "FK_CONDICAOPAGAMENTO"))
      R.FieldByName("FK_CondicaoPagamento").SetAsInteger(Condicao);
}

void TCadPedidoManutencao::ClienteDeixado() {
  TKvClientDataSet& R = Produto();
  if (!R.EmEdicao()) return;
  const TClientDataSet& C = ComboManutencao(ControleDaLinha("ProdutoEmManutencao", "FK_ENTIDADES")).Dados();
  const bool Lido = C.Active() && !C.IsEmpty() && ChaveManutencao(C, "PK") == ChaveManutencao(R, "FK_Entidades");
  if (const int Contato = Lido ? ChaveManutencao(C, "FK_CONTATO") : 0) {
    R.FieldByName("FK_EntidadesContato").SetAsInteger(Contato);
    R.FieldByName("Contato").SetValue(ValorCampoPorPk("ENTIDADESCONTATO", "NOME", Contato));
  } else {
    R.FieldByName("FK_EntidadesContato").Clear();
    R.FieldByName("Contato").Clear();
  }
  if (const int Condicao = Lido ? ChaveManutencao(C, "FK_CONDICAOPAGAMENTO") : 0)
    R.FieldByName("FK_CondicaoPagamento").SetAsInteger(Condicao);
}

void TCadPedidoManutencao::ContatoDeixado() {
  TKvClientDataSet& R = Produto();
  if (!R.EmEdicao()) return;
  if (const int Contato = ChaveManutencao(R, "FK_EntidadesContato"))
    R.FieldByName("Contato").SetValue(ValorCampoPorPk("ENTIDADESCONTATO", "NOME", Contato));
}

void TCadPedidoManutencao::AjustaNumeroSerieProduto() {
  TKvClientDataSet& R = Produto();
  const TClientDataSet& G = ComboManutencao(ControleDaLinha("ProdutoEmManutencao", "FK_GRADEPRODUTO")).Dados();
  const bool Lido = R.Active() && !R.IsEmpty() && G.Active() && !G.IsEmpty() &&
                    ChaveManutencao(G, "PK") == ChaveManutencao(R, "FK_GradeProduto");
  const auto Sim = [&G](const char* Campo) {
    const TField* F = G.FindField(Campo);
    return F && F->AsString() == "S";
  };
  const bool VeioPorNota = ChaveManutencao(R, "FK_NFSEntrada") != 0 || ChaveManutencao(R, "FK_NFEEntrada") != 0;
  const bool DaNota = Lido && Sim("CONTROLANUMEROSERIE") && Sim("CONTROLAESTOQUE") && VeioPorNota;
  HabilitaEdicao(ControleDaLinha("ProdutoEmManutencao", "NUMERODESERIE"), !DaNota);
}

void TCadPedidoManutencao::ProdutoManutencaoDeixado() {
  AjustaBotoesLoteSerie();
  AjustaNumeroSerieProduto();
  TKvClientDataSet& R = Produto();
  if (!R.FieldByName("DescricaoProduto").AsString().empty()) return;
  auto& Combo = ComboManutencao(ControleDaLinha("ProdutoEmManutencao", "FK_GRADEPRODUTO"));
  const TClientDataSet& G = Combo.Dados();
  if (!G.Active() || G.IsEmpty() || ChaveManutencao(G, "PK") != ChaveManutencao(R, "FK_GradeProduto")) return;
  if (const TField* F = G.FindField(Combo.KeyFieldAssociado))
    R.FieldByName("DescricaoProduto").SetAsString(F->AsString());
}

bool TCadPedidoManutencao::ConfereProdutoItem() {
  TKvClientDataSet& I = Itens();
  if (!EmEdicaoItem() || ChaveManutencao(I, "FK_GradeProduto") == 0) return true;
  const TClientDataSet& G = ComboManutencao(Detalhe("Itens")->Controles.at("FK_GRADEPRODUTO")).Dados();
  const bool Lido = G.Active() && !G.IsEmpty() && ChaveManutencao(G, "PK") == ChaveManutencao(I, "FK_GradeProduto");
  if (Lido && ChaveManutencao(G, "FK_TIPOPRODUTO") == TipoServico) {
    I.FieldByName("FK_TipoProduto").SetAsInteger(TipoServico);
    AjustaEdicaoItens();
    return true;
  }
  if (DecimalManutencao(I.FieldByName("ValorUnitario")).EhZero()) BuscaPrecoProduto();
  if (!DecimalManutencao(I.FieldByName("ValorUnitario")).EhZero() || ConfiguracaoManutencao("EditaValorUnitarioItem"))
    return true;
  auto& Combo = ComboManutencao(Detalhe("Itens")->Controles.at("FK_GRADEPRODUTO"));
  Mensagem("Produto " + Utf8::Apara(Combo.LeText()) + " sem preço definido para essa Tabela de Preço.", 1);
  return false;
}

void TCadPedidoManutencao::ProdutoItemMostrado() {
  TKvClientDataSet& I = Itens();
  AjustaBotoesLoteSerie();
  if (!EmEdicaoItem()) return;
  auto& Combo = ComboManutencao(Detalhe("Itens")->Controles.at("FK_GRADEPRODUTO"));
  const TClientDataSet& G = Combo.Dados();
  if (!G.Active() || G.IsEmpty() || ChaveManutencao(G, "PK") != ChaveManutencao(I, "FK_GradeProduto")) return;
  I.FieldByName("CodigoProduto").SetAsString(G.FieldByName("CODIGOPRODUTO").AsString());
  if (const TField* F = G.FindField(Combo.KeyFieldAssociado)) I.FieldByName("Descricao").SetAsString(F->AsString());
  I.FieldByName("ControlaLoteProduto").SetAsString(G.FieldByName("CONTROLALOTEPRODUTO").AsString());
  I.FieldByName("ControlaNumeroSerie").SetAsString(G.FieldByName("CONTROLANUMEROSERIE").AsString());
  I.FieldByName("ControlaEstoque").SetAsString(G.FieldByName("CONTROLAESTOQUE").AsString());
  AjustaBotoesLoteSerie();
}

void TCadPedidoManutencao::ProdutoItemDeixado() {
  TKvClientDataSet& I = Itens();
  const int Grade = ChaveManutencao(I, "FK_GradeProduto");
  ProdutoItemMostrado();
  BuscaPrecoProduto();
  if (Grade) {
    cdsDadosProduto.Close();
    cdsDadosProduto.FetchParams();
    cdsDadosProduto.Params.ParamByName("PKGRADEPRODUTO").Value = TValor::Inteiro32(Grade);
    cdsDadosProduto.Open();
    if (!cdsDadosProduto.IsEmpty()) {
      const int Tipo = ChaveManutencao(cdsDadosProduto, "FK_TipoProduto");
      I.FieldByName("FK_TipoProduto").SetAsInteger(Tipo);
      if (ChaveManutencao(I, "FK_UnidadeMedida") == 0 && Tipo != TipoServico)
        if (const int Unidade = ChaveManutencao(cdsDadosProduto, "FK_UnidadeSaida"))
          I.FieldByName("FK_UnidadeMedida").SetAsInteger(Unidade);
    }
  }
  for (TKvClientDataSet* D : {&Lotes(), &Series()})
    while (D->Active() && !D->IsEmpty()) {
      D->First();
      D->Delete();
    }
  AjustaEdicaoItens();
  // Left by F11 for the quantity: the item is totalled as the quantity is left.
  if (FPulaAposProduto) {
    FPulaAposProduto = false;
    HabilitaEdicao(Detalhe("Itens")->Controles.at("QUANTIDADE"), true);
    return;
  }
  if (Grade && !DecimalManutencao(I.FieldByName("ValorUnitario")).EhZero()) TotalizaItem();
}

void TCadPedidoManutencao::BuscaPrecoProduto() {
  TKvClientDataSet& I = Itens();
  const int Grade = ChaveManutencao(I, "FK_GradeProduto");
  if (Grade == 0 || ChaveManutencao(I, "FK_TipoProduto") == TipoServico) return;
  if (!DecimalManutencao(I.FieldByName("ValorUnitario")).EhZero() && ConfiguracaoManutencao("EditaValorUnitarioItem"))
    return;
  TKvClientDataSet& Preco = cdsPrecoVendaProduto;
  Preco.Close();
  Preco.FetchParams();
  Preco.Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  Preco.Params.ParamByName("FK_GRADEPRODUTO").Value = TValor::Inteiro32(Grade);
  Preco.Params.ParamByName("FK_TABELAPRECOVENDA").Value = TValor::Inteiro32(LeTabelaPreco());
  const int Cliente = ChaveManutencao(Produto(), "FK_Entidades");
  Preco.Params.ParamByName("FK_CLIENTES").Value = Cliente ? TValor::Inteiro32(Cliente) : TValor();
  Preco.Params.ParamByName("DDATABASE").Value = TValor::Data(DataSet().FieldByName("Data").AsDateTime());
  Preco.Open();
  if (Preco.IsEmpty()) return;
  const TDecimal Valor = DecimalManutencao(Preco.FieldByName("PRECOPRODUTO"));
  if (!Valor.EhZero()) I.FieldByName("ValorUnitario").SetAsBCD(Valor);
}

void TCadPedidoManutencao::QuantidadeDeixada() {
  if (FQuantidadePorF11) {
    FQuantidadePorF11 = FPulaAposProduto = false;
    TDetalhe& D = *Detalhe("Itens");
    HabilitaEdicao(D.Controles.at("QUANTIDADE"), ConfiguracaoManutencao("EditaQuantidadeItem"));
    if (EmEdicaoItem()) TotalizaItem();
    if (TWinControl* Produto = D.Controles.at("FK_GRADEPRODUTO"); Produto->CanFocus()) FocusControl(Produto);
  }
  if (!EmEdicaoItem()) return;
  if (ControlaLote()) AbreLotes();
  if (ControlaSerie()) AbreSeries();
}

// The quantity and the unit value as money values (4 decimals), their product at 2.
void TCadPedidoManutencao::TotalizaItem() {
  TKvClientDataSet& I = Itens();
  if (!EmEdicaoItem()) return;
  const TDecimal Total = TotalItemManutencao(DecimalManutencao(I.FieldByName("Quantidade")),
                                             DecimalManutencao(I.FieldByName("ValorUnitario")));
  if (Total != DecimalManutencao(I.FieldByName("ValorTotal"))) I.FieldByName("ValorTotal").SetAsBCD(Total);
}

void TCadPedidoManutencao::TotalizaPedido() {
  TKvClientDataSet& P = DataSet();
  if (!P.EmEdicao()) return;
  std::vector<TDecimal> TotaisItens;
  TClientDataSet Copia;
  Itens().CopiaDadosPara(Copia, true);
  for (Copia.First(); !Copia.Eof(); Copia.Next())
    TotaisItens.push_back(DecimalManutencao(Copia.FieldByName("ValorTotal")));
  const TTotaisManutencao T = TotaisManutencao(TotaisItens, DecimalManutencao(P.FieldByName("PercentualDesconto")),
                                               DecimalManutencao(P.FieldByName("ValorDesconto")));
  P.FieldByName("ValorTotal").SetAsBCD(T.Total);
  if (T.Desconto != DecimalManutencao(P.FieldByName("ValorDesconto")))
    P.FieldByName("ValorDesconto").SetAsBCD(T.Desconto);
  P.FieldByName("ValorLiquido").SetAsBCD(T.Liquido);
}

void TCadPedidoManutencao::AbreLotes() {
  if (!SituacaoExigeLotes()) return;
  TKvClientDataSet& I = Itens();
  AbreManLoteProduto(this, !EmEdicaoItem(), Lotes(), DecimalManutencao(I.FieldByName("Quantidade")).ParaReal(), "S",
                     I.Pk(), "FK_ItensPedidoManutencao", ChaveConfiguracaoManutencao("FK_EstoqueSaida"),
                     ChaveManutencao(I, "FK_GradeProduto"));
}

void TCadPedidoManutencao::AbreSeries() {
  if (!SituacaoExigeLotes()) return;
  TKvClientDataSet& I = Itens();
  AbreManNumeroSerieProduto(this, !EmEdicaoItem(), Series(), DecimalManutencao(I.FieldByName("Quantidade")).ParaReal(),
                            I.Pk(), "FK_ItensPedidoManutencao", ChaveManutencao(I, "FK_GradeProduto"));
}

bool TCadPedidoManutencao::ConfereItem() {
  if (!SituacaoExigeLotes()) return true;
  const TDecimal Quantidade = DecimalManutencao(Itens().FieldByName("Quantidade"));
  if (Quantidade.EhZero()) return true;
  if (ControlaLote())
    while (ArredondaQuantidade(TotalLotes()) != ArredondaQuantidade(Quantidade)) {
      if (Mensagem("Quantidade dos Lotes diferente da Quantidade do Item. Deseja acertar a definição dos Lotes ?", 3) !=
          mrYes)
        return false;
      AbreLotes();
    }
  if (ControlaSerie())
    while (TDecimal(TotalSeries(), 0) != Quantidade) {
      if (Mensagem("Quantidade dos Números de Série diferente da Quantidade do Item. Deseja acertar a definição dos "
                   "Lotes ?",
                   3) != mrYes)
        return false;
      AbreSeries();
    }
  return true;
}

bool TCadPedidoManutencao::ConfereGravacao() {
  TKvClientDataSet& I = Itens();
  if (!SituacaoExigeLotes() || !I.Active()) return true;
  for (const bool PorSerie : {true, false})
    for (I.First(); !I.Eof(); I.Next()) {
      const TDecimal Quantidade = DecimalManutencao(I.FieldByName("Quantidade"));
      if (PorSerie && ControlaSerie() && TDecimal(TotalSeries(), 0) != Quantidade) {
        Mensagem("Quantidade dos Número Séries diferente da Quantidade do Item.", 1);
        return false;
      }
      if (!PorSerie && ControlaLote() && ArredondaQuantidade(TotalLotes()) != ArredondaQuantidade(Quantidade)) {
        Mensagem("Quantidade dos Lotes diferente da Quantidade do Item.", 1);
        return false;
      }
    }
  return true;
}

void TCadPedidoManutencao::GravaHistorico() {
  TKvClientDataSet& H = cdsHistoricoPedido;
  H.Close();
  H.FetchParams();
  H.Params.ParamByName("iFK_PedidoManutencao").Value = TValor::Inteiro32(DataSet().Pk());
  H.Open();
  if (H.Locate("FK_SituacaoPedidoManutencao", {TValor::Inteiro32(1)}, 0))
    H.Edit();
  else
    H.Append();
  H.FieldByName("Data").SetValue(DataSet().FieldByName("Data").Value());
  H.Post();
}

void TCadPedidoManutencao::AgrupaItem(const TDecimal& Quantidade) {
  TKvClientDataSet& I = Itens();
  I.FieldByName("Quantidade")
      .SetAsBCD(DecimalManutencao(I.FieldByName("Quantidade")) + QuantidadeAgrupadaManutencao(Quantidade));
  TotalizaItem();
}

void TCadPedidoManutencao::AbreNota(const char* Campo, const char* Rotina) {
  if (const int Nota = ChaveManutencao(Produto(), Campo)) AbreRotinaNomeada(Rotina, this, Nota);
}

void AbreCadPedidoManutencao(TComponent* Dono, int Chave) {
  std::unique_ptr<TCadPedidoManutencao> Tela(new TCadPedidoManutencao(Dono));
  if (!Tela->Abre(Chave)) return;
  ExibeModal(*Tela);
}

namespace {

using namespace CamposTela;

DefinicaoCampo NomeadoManutencao(DefinicaoCampo C, const char* Nome) {
  C.Nome = Nome;
  return C;
}

DefinicaoCampo DoProduto(DefinicaoCampo C, const char* Nome = nullptr) {
  C.Linha = "ProdutoEmManutencao";
  if (Nome) C.Nome = Nome;
  return C;
}

DefinicaoCampo SoMostra(DefinicaoCampo C) {
  C.SoLeituraNaAlteracao = true;
  return C;
}

}  // namespace

extern const DefinicaoTela CadPedidoManutencao{
    .Classe = "TCadPedidoManutencao",
    .Caption = "Pedido de Manutenção",
    .Rotina = "AbreCadPedidoManutencao",
    .Modulo = "DMCadPedidoManutencao",
    .Provedor = "dspPedido",
    .DataSet = "cdsPedido",
    .Barra = {.Tabela = "PEDIDOMANUTENCAO",
              .Generator = "G_ORCAMENTOMANUTENCAO",
              .Numeracao = "PEDIDO DE DE MANUTENÇÃO",
              .CampoChave = "Codigo",
              .CamposPesquisa = "Codigo|Código;Data|Data;NomeCliente|Cliente;NumeroDeSerie|Número de Série;"
                                "DescricaoProduto|Descrição do Produto;",
              .Imprime = true},
    .Escopo = TEscopoEmpresa::Empresa,
    .Campos = {NomeadoManutencao({.Campo = "Codigo",
                                  .Caption = "Número",
                                  .Tipo = TTipoCampo::Numero,
                                  .Digitos = 9,
                                  .MensagemCodigoExiste = "Código já existe",
                                  .CodigoNaEmpresa = true},
                                 "DbENCodigoOrcamento"),
               NomeadoManutencao(Obrigatorio(Data("Data", "Emissão", true)), "DbEDData"),
               NomeadoManutencao(Data("PrevisaoEntrega", "Previsão Entrega", true), "DbEDPrevisaoEntrega"),
               NomeadoManutencao(Texto("DescricaoSituacao", "Situação", 25, true), "DbEDSituacao"),
               DoProduto(Lookup("FK_Entidades", "Cliente", "ClientesPedidoManutencao", true), "DbLCBCliente"),
               DoProduto(Lookup("FK_Vendedor", "Vendedor", "VendedoresAtivos", false, true), "DbLCBVendedor"),
               DoProduto(Lookup("FK_GradeProduto", "Produto em Manutenção", "GradeProdutosManutencao", true),
                         "DBLCBProdutoManutencao"),
               DoProduto(Obrigatorio(Texto("DescricaoProduto", "Descrição", 240)), "DbEDDescricaoProduto"),
               DoProduto(Texto("NumeroDeSerie", "Número de Série", 50), "DbEDNumeroDeSerie"),
               DoProduto(Texto("ControlePatrimonial", "Controle Patrimonial", 20, true), "DbEDControlePatrimonial"),
               DoProduto(Lookup("FK_CondicaoPagamento", "Condição Pagamento", "CondicaoPagamentoReceber"),
                         "DbLCBCondicaoPagamento"),
               DoProduto(Texto("PrazoGarantia", "Prazo Garantia", 50, true), "DbEDPrazoGarantia"),
               DoProduto(SimNao("Garantia", "Garantia", true), "DbCKGarantia"),
               NomeadoManutencao(Numero("ValorTotal", "Valor Total", "99.999.999.999,99"), "DbENValorTotalPedido"),
               NomeadoManutencao(Numero("PercentualDesconto", "% Desconto", "999,99", true), "DbENPercentualDesconto"),
               NomeadoManutencao(Numero("ValorDesconto", "Valor Desconto", "99.999.999.999,99", true),
                                 "DbENValorDesconto"),
               NomeadoManutencao(Numero("ValorLiquido", "Valor a Pagar", "99.999.999.999,99", true),
                                 "DbENValorLiquido")},
    .Paginas = {{.Nome = "TabDadosAdicionais",
                 .Caption = "Dados Adicionais",
                 .Campos = {DoProduto(Lookup("FK_EntidadesContato", "Contato", "ContatosEntidade"), "DBLCBContato"),
                            DoProduto(Texto("LocalFisico", "Local Físico", 50, true), "DbEDLocalFisico"),
                            DoProduto(Memo("Observacao", "Observação", 8192, 60), "DbMMObservacao"),
                            DoProduto(Memo("ProblemaAlegado", "Problema Alegado", 8192, 60), "DbMMProblemaAlegado")}},
                {.Nome = "TabLaudoTecnico",
                 .Caption = "Laudo Técnico",
                 .Campos = {DoProduto(Memo("LaudoTecnico", "Laudo Técnico", 8192, 80), "DbMMLaudoTecnico")}},
                {.Nome = "TabItensEmpregados",
                 .Caption = "Itens Empregados",
                 .Botoes = {{"BtnLotes", "Lotes do Produto"}, {"BtnNumeroSerie", "Números de Série do Produto"}}},
                {.Nome = "TabNotas",
                 .Caption = "Notas",
                 .Campos = {DoProduto(SoMostra(Numero("CodigoNFSRemessa", "NF Remessa", "999999999"))),
                            DoProduto(SoMostra(Numero("CodigoNFSVenda", "NF Venda", "999999999", true))),
                            DoProduto(SoMostra(Numero("CodigoNFSServico", "NF Serviço", "999999999", true))),
                            DoProduto(SoMostra(Numero("CodigoNFSEntrada", "NF Entrada Própria", "999999999", true))),
                            DoProduto(SoMostra(Numero("CodigoNFEEntrada", "NF Entrada", "999999999", true)))},
                 .Botoes = {{"BtnIrRemessa", "Ir NF Remessa"},
                            {"BtnIrVenda", "Ir NF Venda"},
                            {"BtnIrServico", "Ir NF Serviço"},
                            {"BtnIrEntrada", "Ir NF Entrada"}}}},
    .Colunas = {{.Campo = "Data", .Titulo = "Emissão", .Largura = 10},
                {.Campo = "Codigo", .Titulo = "Código", .Largura = 9},
                {.Campo = "NomeCliente", .Titulo = "Cliente", .Largura = 40},
                {.Campo = "ValorTotal", .Titulo = "Valor Total", .Largura = 14},
                {.Campo = "DescricaoSituacao", .Titulo = "Situação", .Largura = 20}},
    .Detalhes =
        {{.Nome = "Itens",
          .Caption = "Itens Empregados",
          .DataSet = "cdsItensPedido",
          .CampoAninhado = "QItensPedido",
          .Pagina = "TabItensEmpregados",
          .Generator = "G_ITENSPEDIDOMANUTENCAO",
          .CampoNumeracao = "CodigoItem",
          .CampoChave = "FK_GradeProduto",
          .AceitaRepetidos = TCondicaoLida([] { return ConfiguracaoManutencao("LancarProdutoRepetidoNotaPedido"); }),
          .AgrupaRepetidos = TCondicaoLida([] { return ConfiguracaoManutencao("AgrupaProdutoRepetidoNotaPedido"); }),
          .AgrupaRepetido =
              [](TTelaGenerica& T, const std::map<std::string, TValor>& Entrada) {
                const auto Q = Entrada.find("QUANTIDADE");
                Pedido(T).AgrupaItem(Q == Entrada.end() || Q->second.EhNulo() ? TDecimal() : Q->second.ComoDecimal());
              },
          .Campos = {Obrigatorio(NomeadoManutencao(Lookup("FK_GradeProduto", "Produto", "GradeProdutosManutencao", true),
                                                   "DBLCBProduto")),
                     Obrigatorio(NomeadoManutencao(Numero("Quantidade", "Quantidade", "99.999.999,999999"),
                                                   "DbENQuantidade")),
                     Obrigatorio(NomeadoManutencao(Lookup("FK_UnidadeMedida", "Unidade", "UnidadeMedida", true, true),
                                                   "DbLCBUnidadeMedida")),
                     Obrigatorio(NomeadoManutencao(Numero("ValorUnitario", "Valor Unitário", "99.999.999,999999"),
                                                   "DbENValorUnitario")),
                     Obrigatorio(NomeadoManutencao(Numero("ValorTotal", "Valor Total", "99.999.999.999,99", true),
                                                   "DbENValorTotal"))},
          .Colunas = {{.Campo = "CodigoProduto", .Titulo = "Código Produto", .Largura = 15},
                      {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 35},
                      {.Campo = "Quantidade", .Titulo = "Quantidade", .Largura = 12},
                      {.Campo = "CodigoUnidade", .Titulo = "Unidade", .Largura = 6},
                      {.Campo = "ValorUnitario", .Titulo = "Valor Unitário", .Largura = 12},
                      {.Campo = "ValorTotal", .Titulo = "Valor Total", .Largura = 12}}},
         {.Nome = "Lotes",
          .Caption = "Lotes do Produto",
          .DataSet = "cdsMovtoLoteProduto",
          .CampoAninhado = "QMovtoLoteProduto",
          .Mestre = "Itens",
          .Pagina = "TabItensEmpregados",
          .SoNavega = true,
          .Colunas = {{.Campo = "Numero", .Titulo = "Lote", .Largura = 20},
                      {.Campo = "Validade", .Titulo = "Validade", .Largura = 10},
                      {.Campo = "Quantidade", .Titulo = "Quantidade", .Largura = 12}}},
         {.Nome = "NumeroSerie",
          .Caption = "Números de Série do Produto",
          .DataSet = "cdsMovtoNumeroSerie",
          .CampoAninhado = "QMovtoNumeroSerie",
          .Mestre = "Itens",
          .Pagina = "TabItensEmpregados",
          .SoNavega = true,
          .Colunas = {{.Campo = "NumeroSerie", .Titulo = "Número de Série", .Largura = 25},
                      {.Campo = "Identificador", .Titulo = "Identificador", .Largura = 30}}}},
    .Linhas = {{.Nome = "ProdutoEmManutencao",
                .DataSet = "cdsProdutosEmManutencao",
                .CampoAninhado = "QProdutoEmManutencao"}},
    .Eventos = {{"cdsPedido", "AfterInsert", [](TTelaGenerica& T) { Pedido(T).NovoPedido(); }},
                {"cdsProdutosEmManutencao", "AfterInsert", [](TTelaGenerica& T) { Pedido(T).NovoProduto(); }},
                {"cdsItensPedido", "AfterScroll", [](TTelaGenerica& T) { Pedido(T).AjustaBotoesLoteSerie(); }},
                {"cdsItensPedido", "Quantidade.OnChange", [](TTelaGenerica& T) { Pedido(T).TotalizaItem(); }},
                {"cdsItensPedido", "ValorUnitario.OnChange", [](TTelaGenerica& T) { Pedido(T).TotalizaItem(); }},
                {"cdsPedido", "PercentualDesconto.OnChange", [](TTelaGenerica& T) { Pedido(T).TotalizaPedido(); }},
                {"BtnGrava", "BeforePost",
                 [](TTelaGenerica& T) {
                   if (!Pedido(T).ConfereGravacao()) InterrompeBotao(T, "BtnGrava");
                 }},
                {"BtnGravaItens", "OnAfterClick", [](TTelaGenerica& T) { Pedido(T).TotalizaPedido(); }},
                {"BtnExclueItens", "OnAfterClick", [](TTelaGenerica& T) { Pedido(T).TotalizaPedido(); }},
                {"BtnLotes", "OnClick", [](TTelaGenerica& T) { Pedido(T).AbreLotes(); }},
                {"BtnNumeroSerie", "OnClick", [](TTelaGenerica& T) { Pedido(T).AbreSeries(); }},
                {"BtnIrRemessa", "OnClick",
                 [](TTelaGenerica& T) { Pedido(T).AbreNota("FK_NFSRemessa", "AbreCadNotaFiscalSaida"); }},
                {"BtnIrVenda", "OnClick",
                 [](TTelaGenerica& T) { Pedido(T).AbreNota("FK_NFSVenda", "AbreCadNotaFiscalSaida"); }},
                {"BtnIrServico", "OnClick",
                 [](TTelaGenerica& T) { Pedido(T).AbreNota("FK_NFSServico", "AbreCadNotaFiscalServico"); }},
                {"BtnIrEntrada", "OnClick",
                 [](TTelaGenerica& T) {
                   Pedido(T).AbreNota("FK_NFSEntrada", "AbreCadNotaFiscalSaida");
                   Pedido(T).AbreNota("FK_NFEEntrada", "AbreCadNotaFiscalEntrada");
                 }},
                {"TCadPedidoManutencao", "OnShow", [](TTelaGenerica& T) { Pedido(T).Prepara(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TCadPedidoManutencao(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>& Valores) {
          AbreCadPedidoManutencao(Dono, Valores.empty() ? 0 : Valores[0]);
          return 0;
        },
};
