// "Aprova Pedido Venda" and "Aprova Pedido Compra": the company's orders of
// one fiscal operation (and payment condition) listed for a new situation
// among 1 to 3, marked in a grid and moved to it in one server transaction
// that writes only the situation (DMAprovacaoPedidoVenda / Compra).
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/BotoesMarcacao.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/vendas/ConLimiteCredito.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

// Both definitions are declared ahead because their own initializers hold factories that refer to
// them by name.
extern const DefinicaoTela AprovaPedidoVenda;
extern const DefinicaoTela AprovaPedidoCompra;

namespace {

// What tells the two approvals apart.
struct TTipoAprovacao {
  const char* Modulo;        // DMAprovacaoPedidoVenda
  const char* Direito;       // the form name its rights are kept under
  const char* Numero;        // the order number column
  const char* TituloEntidade;
  const char* CaptionMarca;  // the marking button's caption
  bool Venda;                // credit-limit button; double click marks (else unmarks) all
};

// These two have static storage, which the form relies on: it keeps a reference to its entry and
// not a copy.
constexpr TTipoAprovacao AprovacaoVenda{"DMAprovacaoPedidoVenda", "AprovacaoPedidoVenda", "NUMEROPEDIDOVENDA", "Cliente",
                                        "[ Espaço ] &Marca/Desmarca", true};
constexpr TTipoAprovacao AprovacaoCompra{"DMAprovacaoPedidoCompra", "AprovacaoPedidoCompra", "CODIGOPEDIDO", "Fornecedor",
                                         "[ &Espaço ] Marca/Desmarca", false};

// A form in two exclusive states. While the list is closed the filters can be edited; while it is
// open the filters are locked and only the list and its confirm and cancel buttons respond.
// Pesquisa moves to the second state, and Cancela, also called after a successful Confirma, moves
// back.
class TAprovaPedido : public TTelaGenerica {
public:
  TAprovaPedido(TComponent* Dono, const DefinicaoTela& Definicao, const TTipoAprovacao& Tipo)
      : TTelaGenerica(Dono, Definicao), FTipo(Tipo) {
    SetName(Tipo.Direito);  // the access right is checked on opening under this name
    const std::string Modulo = Tipo.Modulo;
    // The server module and its provider share a stem: "DMAprovacaoPedidoVenda" loses its first
    // two letters and gives "dspAprovacaoPedidoVenda". A new kind must keep that naming.
    ShCAprovacao.ChildName = Modulo;
    // Without a client module the connection gets no parent here, so the form can still be
    // constructed.
    if (TDMClient* Cliente = DMClient()) ShCAprovacao.ParentConnection = &Cliente->SCGeralLoja;
    cdsAprovacao.RemoteServer = &ShCAprovacao;
    cdsAprovacao.ProviderName = "dsp" + Modulo.substr(2);
    // The parameters are created by hand with the names Pesquisa later looks up, and they are all
    // integers.
    for (const char* Nome : {"FK_EMPRESAS", "FK_SituacaoPedido", "FK_OPNOTAFISCAL", "FK_CONDICAOPAGAMENTO"})
      cdsAprovacao.Params.CreateParam(TFieldType::ftInteger, Nome);
    // The mark exists only on the client, as an internally calculated field that can be written
    // per row. It has to be created before the dataset is opened.
    cdsAprovacao.CriaCampo("CalcMarcado", TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
    // The formats are set after each opening because the fields are looked up in the opened
    // dataset.
    cdsAprovacao.AfterOpen = [](TClientDataSet& D) {
      D.FieldByName("TOTALLIQUIDO").DisplayFormat = "#0.00";
      D.FieldByName("DATAEMISSAO").DisplayFormat = "dd/mm/yyyy";
    };
    CriaAprovacao();
    SetKeyPreview(true);
    OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) {
      // Combinations with Shift, Ctrl or Alt are left to the focused control.
      if (Shift != 0) return;
      // Escape goes back one state at a time: it first closes an open list, and only with no list
      // open does it close the form.
      if (Key == Teclas::VK_ESCAPE) {
        if (cdsAprovacao.Active()) Cancela();
        else Close();
      } else if (!cdsAprovacao.Active()) {
        return;
      } else if (Key == ' ' && ActiveControl() != FindComponent("BtnMarcaDesmarca")) {
        MarcaDesmarca();
      } else if (Key == Teclas::VK_ADD) {
        MarcaTodas(true);
      } else if (Key == Teclas::VK_SUBTRACT) {
        MarcaTodas(false);
      } else {
        return;
      }
      // Reached only when a branch above used the key; zeroing it stops the focused control from
      // handling it again. The other branches return first and leave the key alone.
      Key = 0;
    };
  }
  ~TAprovaPedido() override {
    // The data source is a member and is destroyed before the base class, while the grid is owned
    // by the form and can outlive it. Detaching the grid avoids a pointer to a dead source.
    if (FGrid) FGrid->SetDataSource(nullptr);
  }

  // The new situation preset to the one of code "2".
  void Prepara() {
    std::vector<std::string> Pk;
    if (ExisteCodigo("SITUACAOPEDIDO", "CODIGO", "2", {}, "PK", &Pk, false) && !Pk.empty()) {
      TKvClientDataSet& P = DataSet();
      // The field can only be written in an editing state, and a dataset already being edited or
      // inserted is left in it.
      if (P.State() == TDataSetState::dsBrowse) P.Edit();
      P.FieldByName("FK_SituacaoPedido").SetAsInteger(std::stoi(Pk.front()));
    }
    AtivaAprovacao(false);
  }

  void Pesquisa() {
    // A missing required filter stops here, before anything is posted or locked.
    if (!ValidaCamposObrigatorios(PanelDados())) return;
    TKvClientDataSet& P = DataSet();
    // Posting makes the filter values current before they are read into the query parameters.
    if (P.State() != TDataSetState::dsBrowse) P.Post();
    AtivaAprovacao(true);
    // Closed first so that a repeated search runs again with the new parameters.
    cdsAprovacao.Close();
    TParams& Q = cdsAprovacao.Params;
    Q.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
    // The dataset fields and the query parameters share these names, so one loop copies them. An
    // empty payment condition reads as 0.
    for (const char* Campo : {"FK_SituacaoPedido", "FK_OPNOTAFISCAL", "FK_CONDICAOPAGAMENTO"})
      Q.ParamByName(Campo).Value = TValor::Inteiro32(P.FieldByName(Campo).AsInteger());
    cdsAprovacao.Abre();
    FocusControl(FGrid);
  }

  // Closing the list drops the marks along with the rows. The filter values stay and go back to
  // editing for another search.
  void Cancela() {
    cdsAprovacao.Close();
    if (DataSet().State() == TDataSetState::dsBrowse) DataSet().Edit();
    AtivaAprovacao(false);
    // Comes after the unlocking, since a control on a disabled panel can't take the focus.
    FocusControl(dynamic_cast<TWinControl*>(FindComponent("DbLCBOperacaoNota")));
  }

  void MarcaDesmarca() {
    if (!cdsAprovacao.Active() || cdsAprovacao.IsEmpty()) return;
    // Anything other than "X" counts as unmarked, including the null of a row never touched, so
    // the first toggle marks it.
    cdsAprovacao.MarcaLinha(cdsAprovacao.FieldByName("CalcMarcado").AsString() != "X", "CalcMarcado", "X", " ");
  }

  void MarcaTodas(bool Marca) {
    if (cdsAprovacao.Active() && !cdsAprovacao.IsEmpty()) cdsAprovacao.MarcaTodas(Marca, "CalcMarcado", "X", " ");
  }

  // The marked rows take the new situation, applied in one server transaction;
  // after a failure the rows stay as they are.
  void Confirma() {
    if (!cdsAprovacao.Active()) return;
    // Read from the filter row, which has been locked since the search, so it is the same
    // situation the list was opened for.
    const int Nova = DataSet().FieldByName("FK_SituacaoPedido").AsInteger();
    // Keeps the grid from following the cursor through every row. The calls are counted, so both
    // the normal path and the catch must enable the controls again.
    cdsAprovacao.DisableControls();
    try {
      for (cdsAprovacao.First(); !cdsAprovacao.Eof(); cdsAprovacao.Next()) {
        if (cdsAprovacao.FieldByName("CalcMarcado").AsString() != "X") continue;
        // This changes only the local copy; nothing reaches the server until ApplyUpdates.
        cdsAprovacao.Edit();
        cdsAprovacao.FieldByName("FK_SITUACAOPEDIDO").SetAsInteger(Nova);
        cdsAprovacao.Post();
      }
    } catch (...) {
      cdsAprovacao.EnableControls();
      throw;
    }
    cdsAprovacao.EnableControls();
    // Opened only after the local loop, so the server transaction doesn't stay open while the rows
    // are edited.
    IniciaTransacaoServidor(cdsAprovacao);
    try {
      // The argument 0 tolerates no error, so a single refused row rolls back the whole batch. The
      // list stays open in that case.
      if (cdsAprovacao.ApplyUpdates(0) != 0) {
        DesfazTransacaoServidor(cdsAprovacao);
        return;
      }
      ConfirmaTransacaoServidor(cdsAprovacao);
    } catch (...) {
      DesfazTransacaoServidor(cdsAprovacao);
      throw;
    }
    Cancela();
  }

  // Declaration order matters: members are destroyed in reverse, so the data source goes before
  // the dataset and the dataset before the connection it points to.
  TKvSharedConnection ShCAprovacao;
  TKvClientDataSet cdsAprovacao;

private:
  // Drives both states from one flag, so each control is enabled in exactly one of them.
  void AtivaAprovacao(bool Ativo) {
    PanelDados().SetEnabled(!Ativo);
    for (const char* Nome : {"BtnPesquisa", "BtnSair"}) dynamic_cast<TControl&>(*FindComponent(Nome)).SetEnabled(!Ativo);
    FAprovacao->SetEnabled(Ativo);
    for (const char* Nome : {"BtnConfirma", "BtnCancela"}) dynamic_cast<TControl&>(*FindComponent(Nome)).SetEnabled(Ativo);
  }

  // Adds the search buttons under the filter fields, pins that panel to the top and gives the rest
  // of the form to the list. The confirm and cancel buttons are not created here but looked up by
  // name, so they must already exist.
  void CriaAprovacao() {
    TWinControl& Painel = PanelDados();
    TDisposicao Filtros(Painel, 130, 8);
    Filtros.AbaixoDoConteudo();
    Filtros.Campo("", *Botao(*this, "BtnPesquisa", "&Pesquisa", [this](TComponent*) { Pesquisa(); }), 90);
    Filtros.Campo("", *Botao(*this, "BtnSair", "&Sair", [this](TComponent*) { Close(); }), 90);
    Painel.SetAlign(alTop);
    Painel.SetHeight(Filtros.Altura());

    auto* Aprovacao = CriaEm<TPanel>(*this, *this, "PAprovacao");
    Aprovacao->SetAlign(alClient);
    FAprovacao = Aprovacao;
    TDisposicao D(*Aprovacao, 110, 8);
    FGrid = new TKvDbGrid(this);
    FGrid->SetName("DBGAprovacaoPedido");
    FGrid->SetHeight(300);
    FGrid->SetDataSource(&FFonteAprovacao);
    for (const auto& [Campo, Titulo] : {std::pair<const char*, const char*>{"CalcMarcado", "X"},
                                        {FTipo.Numero, "Nº Pedido"},
                                        {"NOME", FTipo.TituloEntidade},
                                        {"DATAEMISSAO", "Data Emissão"},
                                        {"TOTALLIQUIDO", "Valor"},
                                        {"SITUACAOPEDIDO", "Situação Atual"}})
      FGrid->AdicionaColuna(Campo)->Title = Titulo;
    // A marked row is highlighted through the same test for "X" that Confirma uses, so what is
    // highlighted is what will change.
    FGrid->OnDestacaLinha = [this](TComponent*, bool& Destaca) {
      Destaca = cdsAprovacao.Active() && cdsAprovacao.FieldByName("CalcMarcado").AsString() == "X";
    };
    // A double click acts on the whole list, not on the clicked row: it marks all for sales and
    // unmarks all for purchases.
    FGrid->OnDblClick = [this](TComponent*) { MarcaTodas(FTipo.Venda); };
    D.Campo("", *FGrid, 760);
    D.Linha();
    D.Campo("", *Botao(*this, "BtnMarcaDesmarca", FTipo.CaptionMarca, [this](TComponent*) { MarcaDesmarca(); }), 180);
    BotoesMarcaTodos(*this, D, "", [this](bool Marca) { MarcaTodas(Marca); });
    if (FTipo.Venda)
      D.Campo("", *Botao(*this, "BtnLimiteCredito", "&Visualizar Limite de Crédito", [this](TComponent*) {
        // The credit limit is looked up for the customer of the current row, so an empty or closed
        // list has nothing to show.
        if (cdsAprovacao.Active() && !cdsAprovacao.IsEmpty())
          AbreConLimiteCredito(this, cdsAprovacao.FieldByName("FK_ENTIDADES").AsInteger(), true);
      }), 180);
    for (TControl* C : Aprovacao->Controls()) C->FinalizaCarga();

    auto& BotaoConfirma = dynamic_cast<TControl&>(*FindComponent("BtnConfirma"));
    BotaoConfirma.OnClick = [this](TComponent*) { Confirma(); };
    auto& BotaoCancela = dynamic_cast<TButton&>(*FindComponent("BtnCancela"));
    BotaoCancela.OnClick = [this](TComponent*) { Cancela(); };
    // A cancel button would react to Escape by itself; the key is left to OnKeyDown, which knows
    // whether to close the list or the form.
    BotaoCancela.SetCancel(false);
    SetClientWidth(std::max(ClientWidth(), 780));
    SetClientHeight(Painel.Height() + D.Altura() + dynamic_cast<TControl&>(*FindComponent("PanelBotoes")).Height());
  }

  const TTipoAprovacao& FTipo;
  TDataSource FFonteAprovacao{&cdsAprovacao};
  TKvDbGrid* FGrid = nullptr;
  TWinControl* FAprovacao = nullptr;
};

namespace CT = CamposTela;

// Takes the field by value, changes the copy and returns it, which lets a control be named inside
// the initializer list. The names matter, as Cancela finds its box by one of them.
DefinicaoCampo NomeadoAprovacao(DefinicaoCampo C, const char* Nome) {
  C.Nome = Nome;
  return C;
}

DefinicaoTela DefinicaoAprovacaoPedido(const char* Classe, const char* Caption, const char* Rotina,
                                       const TTipoAprovacao& Tipo, const char* Operacoes,
                                       TFabricaTela Fabrica) {
  return {
      .Classe = Classe,
      .Caption = Caption,
      .Rotina = Rotina,
      .Argumentos = "",
      .Modulo = Tipo.Modulo,
      .DataSet = "cdsParametros",
      .Tipo = TTipoTela::Parametros,
      .Campos = {NomeadoAprovacao(CT::Lookup("FK_OPNOTAFISCAL", "Operação Nota", Operacoes, true), "DbLCBOperacaoNota"),
                 NomeadoAprovacao(CT::Lookup("FK_CONDICAOPAGAMENTO", "Condição Pagamento", "CondicaoPagamento"),
                                  "DbLCBCondicaoPgto"),
                 NomeadoAprovacao(CT::Lookup("FK_SituacaoPedido", "Nova Situação ", "SituacaoPedidoAprovacao", true),
                                  "DBLCBSituacaoPedido")},
      .Eventos = {{Classe, "OnShow", [](TTelaGenerica& Tela) { dynamic_cast<TAprovaPedido&>(Tela).Prepara(); }}},
      .Fabrica = Fabrica,
      .Abertura =
          [Fabrica](TComponent* Dono, const std::vector<int>&) {
            // The factory returns an owning pointer, and unique_ptr frees the screen whether Abre
            // refuses, the modal ends or an exception passes.
            std::unique_ptr<TTelaGenerica> Tela(Fabrica(Dono));
            if (Tela->Abre(0)) ExibeModal(*Tela);
            return 0;
          },
  };
}

}  // namespace

// The factory names the object being initialized, which works because it runs only when a screen
// is opened.
extern const DefinicaoTela AprovaPedidoVenda = DefinicaoAprovacaoPedido(
    "TAprovaPedidoVenda", "Aprova Pedido Venda", "AbreAprovaPedidoVenda", AprovacaoVenda,
    "OpNotaSaida",
    [](TComponent* Dono) -> TTelaGenerica* { return new TAprovaPedido(Dono, AprovaPedidoVenda, AprovacaoVenda); });

extern const DefinicaoTela AprovaPedidoCompra = DefinicaoAprovacaoPedido(
    "TAprovaPedidoCompra", "Aprova Pedido Compra", "AbreAprovaPedidoCompra", AprovacaoCompra, "OpNotaEntrada",
    [](TComponent* Dono) -> TTelaGenerica* { return new TAprovaPedido(Dono, AprovaPedidoCompra, AprovacaoCompra); });
