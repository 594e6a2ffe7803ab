// "Cancelamento de Confirmação dos Prazos de Entrega": one sales order's
// seller records written by its delivery confirmations, one row per record
// and confirmation date, listed all marked; "&Confirma" deletes the marked
// records in one server transaction (the database returns their deliveries
// to pending), the list back as it was after a failure.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/comum/TelaParametros.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

extern const DefinicaoTela CancelamentoPrazoEntrega;

namespace {

constexpr const char* MarcaCancelamento = "CalcMarcado";

class TCancelamentoPrazoEntrega : public TTelaGenerica {
public:
  TCancelamentoPrazoEntrega(TComponent* Dono, const DefinicaoTela& Definicao) : TTelaGenerica(Dono, Definicao) {
    ShCManPrazoEntrega.ChildName = "DMManPrazoEntraga";
    if (TDMClient* Cliente = DMClient()) ShCManPrazoEntrega.ParentConnection = &Cliente->SCGeralLoja;
    cdsCancelaPrazo.RemoteServer = &ShCManPrazoEntrega;
    cdsCancelaPrazo.ProviderName = "dspCancelaConfirmacao";
    cdsCancelaPrazo.Params.CreateParam(TFieldType::ftInteger, "iPkPedidoVenda");
    cdsCancelaPrazo.CriaCampo(MarcaCancelamento, TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
    cdsCancelaPrazo.AfterOpen = [](TClientDataSet& D) { D.FieldByName("DATACONFIRMACAO").DisplayFormat = "dd/mm/yy"; };
    CriaTela();
    SetKeyPreview(true);
    OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { Tecla(Key, Shift); };
    OnShow = [this](TComponent*) { VoltaParaSelecao(); };
  }
  ~TCancelamentoPrazoEntrega() override { DBGItens->SetDataSource(nullptr); }

  void Pesquisa() {
    if (!ValidaCamposObrigatorios(*PSelecao)) return;
    AtivaDados(true);
    ExecutaAguardandoMetodo(this, "Buscando Itens para entrega.", [this] {
      cdsCancelaPrazo.Close();
      cdsCancelaPrazo.Params.ParamByName("iPkPedidoVenda").Value = TValor::Inteiro32(ChaveDaCaixa(*DbLCBPedidoVenda));
      cdsCancelaPrazo.Abre();
    });
    if (!cdsCancelaPrazo.Active() || cdsCancelaPrazo.IsEmpty()) {
      Mensagem("Não existem itens com Entrega Confirmada.", 1);
      return VoltaParaSelecao();
    }
    FocusControl(DBGItens);
    MarcaTodas(true);
  }

  void MarcaAtual() {
    if (!cdsCancelaPrazo.Active() || cdsCancelaPrazo.IsEmpty()) return;
    cdsCancelaPrazo.MarcaLinha(cdsCancelaPrazo.FieldByName(MarcaCancelamento).AsString() != "X", MarcaCancelamento, "X",
                               " ");
  }

  void MarcaTodas(bool Marca) {
    if (cdsCancelaPrazo.Active() && !cdsCancelaPrazo.IsEmpty())
      cdsCancelaPrazo.MarcaTodas(Marca, MarcaCancelamento, "X", " ");
  }

  // The marked seller records deleted in one server transaction; after a
  // refusal the rows are back with their marks.
  void Confirma() {
    if (!cdsCancelaPrazo.Active() || !AlgumaMarcada()) return;
    const int Marca = cdsCancelaPrazo.SavePoint();
    cdsCancelaPrazo.DisableControls();
    for (cdsCancelaPrazo.First(); !cdsCancelaPrazo.Eof();)
      if (cdsCancelaPrazo.FieldByName(MarcaCancelamento).AsString() == "X")
        cdsCancelaPrazo.Delete();
      else
        cdsCancelaPrazo.Next();
    cdsCancelaPrazo.EnableControls();
    if (!AplicaComTransacao(cdsCancelaPrazo)) {
      cdsCancelaPrazo.SetSavePoint(Marca);
      cdsCancelaPrazo.First();
      return;
    }
    VoltaParaSelecao();
  }

  void VoltaParaSelecao() {
    cdsCancelaPrazo.Close();
    AtivaDados(false);
    TWinControl* Pedido = DbLCBPedidoVenda->Edit();
    if (Pedido->CanFocus()) FocusControl(Pedido);
  }

  TKvSharedConnection ShCManPrazoEntrega;
  TKvClientDataSet cdsCancelaPrazo;

private:
  bool AlgumaMarcada() {
    bool Marcada = false;
    cdsCancelaPrazo.DisableControls();
    const int Atual = cdsCancelaPrazo.RecNo();
    for (cdsCancelaPrazo.First(); !cdsCancelaPrazo.Eof() && !Marcada; cdsCancelaPrazo.Next())
      Marcada = cdsCancelaPrazo.FieldByName(MarcaCancelamento).AsString() == "X";
    if (Atual > 0) cdsCancelaPrazo.SetRecNo(Atual);
    cdsCancelaPrazo.EnableControls();
    return Marcada;
  }

  void AtivaDados(bool Ativo) {
    PSelecao->SetEnabled(!Ativo);
    PDados->SetEnabled(Ativo);
    for (TControl* C : {BtnConfirma, BtnCancela}) C->SetEnabled(Ativo);
  }

  void Tecla(uint16_t& Key, TShiftState Shift) {
    if (Shift != 0) return;
    if (Key == Teclas::VK_ESCAPE) {
      Key = 0;
      return Close();
    }
    if (!cdsCancelaPrazo.Active()) return;
    // Space toggles in the grid; elsewhere it presses the focused button.
    if (Key == ' ' && ActiveControl() == DBGItens)
      MarcaAtual();
    else if (Key == Teclas::VK_ADD)
      MarcaTodas(true);
    else if (Key == Teclas::VK_SUBTRACT)
      MarcaTodas(false);
    else
      return;
    Key = 0;
  }

  void CriaTela() {
    const int Largura = 560;
    TWinControl& Painel = PanelDados();
    PSelecao = CriaEm<TPanel>(*this, Painel, "PSelecao");
    TDisposicao S(*PSelecao, 70, 8, 6);
    DbLCBPedidoVenda = CaixaLookup(*this, S, "DbLCBPedidoVenda", "Pedido ", "PedidosVendaEntregaConfirmada", 100);
    S.Campo("", *Botao(*this, "BtnPesquisa", "&Pesquisa", [this](TComponent*) { Pesquisa(); }), 90);
    S.Campo("", *Botao(*this, "BtnSair", "&Sair", [this](TComponent*) { Close(); }), 90);
    PSelecao->SetBounds(0, 0, Largura + 16, S.Altura());

    PDados = CriaEm<TPanel>(*this, Painel, "PDados");
    TDisposicao D(*PDados, 70, 8, 6);
    DBGItens = CriaEm<TKvDbGrid>(*this, *PDados, "DBGItens");
    DBGItens->SetDataSource(&dsCancelaPrazo);
    DBGItens->SetHeight(260);
    PoeColunas(*DBGItens, {{.Campo = MarcaCancelamento, .Titulo = "X", .Largura = 2},
                           {.Campo = "CODIGO", .Titulo = "Código", .Largura = 8},
                           {.Campo = "NOME", .Titulo = "Nome", .Largura = 40},
                           {.Campo = "DATACONFIRMACAO", .Titulo = "Data Conf.", .Largura = 10}});
    DBGItens->OnDestacaLinha = [this](TComponent*, bool& Destaca) {
      Destaca = cdsCancelaPrazo.Active() && cdsCancelaPrazo.FieldByName(MarcaCancelamento).AsString() == "X";
    };
    DBGItens->OnDblClick = [this](TComponent*) { MarcaAtual(); };
    D.Campo("", *DBGItens, Largura);
    D.Linha();
    const struct {
      const char *Nome, *Caption;
      int Largura;
      std::function<void()> Acao;
    } Botoes[] = {{"BtnMarcaDesmarca", "[ Espaço ] Canc.Entrega", 160, [this] { MarcaAtual(); }},
                  {"BtnMarcaTodos", "[ + ] Cancela Todos", 150, [this] { MarcaTodas(true); }},
                  {"BtnDesmarcaTodos", "[ - ] Não Cancela Todos", 170, [this] { MarcaTodas(false); }}};
    for (const auto& B : Botoes) {
      D.Campo("", *Botao(*this, B.Nome, B.Caption, [Acao = B.Acao](TComponent*) { Acao(); }), B.Largura);
    }
    PDados->SetBounds(0, PSelecao->Height(), Largura + 16, D.Altura());
    Painel.SetHeight(PSelecao->Height() + PDados->Height());

    BtnConfirma = &dynamic_cast<TButton&>(*FindComponent("BtnConfirma"));
    BtnConfirma->OnClick = [this](TComponent*) { Confirma(); };
    BtnConfirma->SetDefault(false);
    BtnCancela = &dynamic_cast<TButton&>(*FindComponent("BtnCancela"));
    BtnCancela->OnClick = [this](TComponent*) { VoltaParaSelecao(); };
    // Esc is the form's: it closes from either state.
    BtnCancela->SetCancel(false);
    DbLCBPedidoVenda->Kovra()->AplicaPadroesForm();
    SetClientWidth(std::max(ClientWidth(), Largura + 32));
    SetClientHeight(Painel.Height() + dynamic_cast<TControl&>(*FindComponent("PanelBotoes")).Height());
  }

  TDataSource dsCancelaPrazo{&cdsCancelaPrazo};
  TPanel *PSelecao = nullptr, *PDados = nullptr;
  TKvDbLookupComboBox* DbLCBPedidoVenda = nullptr;
  TKvDbGrid* DBGItens = nullptr;
  TButton *BtnConfirma = nullptr, *BtnCancela = nullptr;
};

}  // namespace

extern const DefinicaoTela CancelamentoPrazoEntrega = DefinicaoParametrosModal(
    "TCancelamentoPrazoEntrega", "Cancelamento de Confirmação dos Prazos de Entrega", "AbreCancelamentoPrazoEntrega",
    [](TComponent* Dono) -> TTelaGenerica* { return new TCancelamentoPrazoEntrega(Dono, CancelamentoPrazoEntrega); });
