// "Exportação de Pedidos de Venda": the orders of one seller chosen by issue
// period and optionally by order, marked in a grid and written to the
// ";"-separated file of the two receiving firms (regras/exportacoes), over
// DMExportaPedidoVenda. The folder is kept in the client settings ("Client",
// "DirExportacaoPedidosVenda"), beside the firms' CNPJ.
#include <filesystem>
#include <string>
#include <vector>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DirectoryDialog.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/BotoesMarcacao.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Texto.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesArquivo.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/exportacoes/ArquivoPedidosVenda.h"
#include "regras/exportacoes/GravacaoArquivos.h"

// Lets the user filter orders, mark the rows to send and write them to a text file. The definition
// at the end of the file supplies the filter fields and, through its factory and OnShow handler,
// creates the form and runs Prepara. Pesquisa posts the filters, opens cdsPedidos with them and
// marks every row; Gera then copies the marked orders into plain structures, writes the file from
// those and returns to the filters through Cancela. The definition is declared here because the
// class constructor refers to it before it is defined.
extern const DefinicaoTela SelExportacaoPedidoVenda;

namespace {

constexpr const char* SecaoExportacaoPedidos = "Client";

// The form is in one of two states: choosing filters, with cdsPedidos closed, or marking orders,
// with it open. cdsPedidos.Active() is the flag that the key handler, the marking methods and Gera
// test, so opening or closing it has to go together with the matching AtivaDados call.
class TSelExportacaoPedidoVenda : public TTelaGenerica {
public:
  explicit TSelExportacaoPedidoVenda(TComponent* Dono) : TTelaGenerica(Dono, SelExportacaoPedidoVenda) {
    ShCExportaPedidos.ChildName = "DMExportaPedidoVenda";
    if (TDMClient* Cliente = DMClient()) ShCExportaPedidos.ParentConnection = &Cliente->SCGeralLoja;
    cdsPedidos.RemoteServer = &ShCExportaPedidos;
    cdsPedidos.ProviderName = "dspPedidoVenda";
    for (const char* Nome : {"iFK_Empresas", "iFK_PedidoVenda", "iFK_Vendedor"})
      cdsPedidos.Params.CreateParam(TFieldType::ftInteger, Nome);
    for (const char* Nome : {"dEmissaoInicial", "dEmissaoFinal"}) cdsPedidos.Params.CreateParam(TFieldType::ftDate, Nome);
    // An internally calculated field is stored in the client dataset's own rows, so each order can
    // hold its mark without the provider having such a column. It must exist before the dataset is
    // opened.
    cdsPedidos.CriaCampo("CalcMarcado", TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
    // The items arrive nested in the QItensPedido field of each order. Linking them after every
    // open makes cdsItensPedido follow the current order, which PedidosMarcados relies on.
    cdsPedidos.AfterOpen = [this](TClientDataSet& D) { cdsItensPedido.SetDataSetField(&D.FieldByName("QItensPedido")); };
    CriaDados();
    SetKeyPreview(true);
    OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) {
      if (Shift != 0) return;
      if (Key == Teclas::VK_ESCAPE) {
        // Escape goes back one step at a time: from the order list to the filters, and from the
        // filters out of the form.
        if (cdsPedidos.Active()) Cancela();
        else Close();
      } else if (!cdsPedidos.Active()) {
        return;
      } else if (Key == ' ' && ActiveControl() != FindComponent("BtnMarcaDesmarca")) {
        // Space is left alone when BtnMarcaDesmarca has the focus: the button answers it with its
        // own click, and toggling here as well would undo the mark.
        MarcaDesmarca();
      } else if (Key == Teclas::VK_ADD) {
        MarcaTodas(true);
      } else if (Key == Teclas::VK_SUBTRACT) {
        MarcaTodas(false);
      } else {
        return;
      }
      // Reached only by the keys handled above; clearing the key stops the focused control from
      // acting on it too. The other branches return earlier and let their key through.
      Key = 0;
    };
  }
  // The grid belongs to the form and is freed by the base destructor, after the members of this
  // class are gone. Detaching it first keeps it from reaching a destroyed FFontePedidos.
  ~TSelExportacaoPedidoVenda() override {
    if (FGrid) FGrid->SetDataSource(nullptr);
  }

  void Prepara() {
    std::string Pasta = LeIniCliente(SecaoExportacaoPedidos, "DirExportacaoPedidosVenda");
    if (Pasta.empty()) Pasta = PastaMeusDocumentos();
    Edit("ECDiretorio").SetText(Pasta);
    AtivaDados(false);
  }

  void Pesquisa() {
    if (!ValidaCamposObrigatorios(PanelDados())) return;
    TKvClientDataSet& P = DataSet();
    // Posting moves what was typed into the record before the parameters are read from it. It also
    // leaves the dataset in browse state, which Cancela undoes.
    if (P.State() != TDataSetState::dsBrowse) P.Post();
    AtivaDados(true);
    ExecutaAguardandoMetodo(this, "Verificando Produtos.", [&] {
      TParams& Q = cdsPedidos.Params;
      Q.ParamByName("iFK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
      // An empty order lookup reads as 0, so the optional filter is sent as 0 and not as null.
      Q.ParamByName("iFK_PedidoVenda").Value = TValor::Inteiro32(P.FieldByName("FK_PedidoVenda").AsInteger());
      Q.ParamByName("iFK_Vendedor").Value = TValor::Inteiro32(P.FieldByName("FK_Vendedor").AsInteger());
      for (const auto& [Param, Campo] : {std::pair{"dEmissaoInicial", "EmissaoInicial"}, {"dEmissaoFinal", "EmissaoFinal"}}) {
        const TField& F = P.FieldByName(Campo);
        Q.ParamByName(Param).Value = TValor::Data(F.IsNull() ? 0 : F.AsDateTime());
      }
      cdsPedidos.Reabre();
    });
    MarcaTodas(true);
    const TValor Codigo = ValorCampoPorPk("VENDEDOR", "CODIGO", P.FieldByName("FK_Vendedor").AsInteger());
    // Replaces the name in the box at each search with one built from the seller's code and
    // today's date; a code that is not an integer counts as 0. The user can still edit it before
    // generating.
    Edit("ECArquivo").SetText(NomeArquivoPedidosVenda(Codigo.EhInteiro() ? Codigo.ComoInteiro() : 0, Date()));
    FocusControl(FGrid);
  }

  void Cancela() {
    cdsPedidos.Close();
    // Pesquisa left the filters posted, so they are put back into edit for the next search. The
    // state test skips this when they are already being edited.
    if (DataSet().State() == TDataSetState::dsBrowse) DataSet().Edit();
    // The filter panel has to be enabled before the next line, since a control on a disabled panel
    // cannot take the focus.
    AtivaDados(false);
    FocusControl(dynamic_cast<TWinControl*>(FindComponent("EDEmissaoInicial")));
  }

  void MarcaDesmarca() {
    if (!cdsPedidos.Active() || cdsPedidos.IsEmpty()) return;
    // Inverts the current row only: a row holding "X" is cleared to a blank, anything else becomes
    // "X".
    cdsPedidos.MarcaLinha(cdsPedidos.FieldByName("CalcMarcado").AsString() != "X", "CalcMarcado", "X", " ");
  }

  void MarcaTodas(bool Marca) {
    if (cdsPedidos.Active()) cdsPedidos.MarcaTodas(Marca, "CalcMarcado", "X", " ");
  }

  // Every check comes before the file is opened, and each failed one returns with the list still
  // open and its marks intact, so the user can correct the entry and try again.
  void Gera() {
    if (!cdsPedidos.Active()) return;
    const std::string Nome = Utf8::Apara(Edit("ECArquivo").Text());
    // Accepts a bare file name only, because the folder has its own box: for "sub/ped.txt"
    // filename() gives "ped.txt", which differs from the text typed, so it is refused.
    if (Nome.empty() || std::filesystem::path(Nome).filename().string() != Nome) {
      Mensagem(Nome.empty() ? "Arquivo não informado." : "Nome de arquivo inválido.", 1);
      FocusControl(&Edit("ECArquivo"));
      return;
    }
    std::vector<TPedidoExportado> Pedidos = PedidosMarcados();
    if (Pedidos.empty()) {
      Mensagem("Não existem pedidos selecionados.", 1);
      return;
    }
    const std::string Cnpj1 = Utf8::Apara(LeIniCliente(SecaoExportacaoPedidos, "CNPJEmpresaExportacaoPedido1"));
    const std::string Cnpj2 = Utf8::Apara(LeIniCliente(SecaoExportacaoPedidos, "CNPJEmpresaExportacaoPedido2"));
    if (Cnpj1.empty() || Cnpj2.empty()) {
      Mensagem("CNPJ das empresas de destino não configurado.", 1);
      return;
    }
    const std::string Pasta = Utf8::Apara(Edit("ECDiretorio").Text());
    // The question is asked only when the file exists, and any answer but mrYes leaves it
    // untouched.
    if (std::filesystem::exists(std::filesystem::path(Pasta) / Nome) &&
        Mensagem("Já existe um arquivo de remessa com este nome. Deseja sobrepor o arquivo ?", 3, bmNao) != mrYes) {
      FocusControl(&Edit("ECArquivo"));
      return;
    }
    ExecutaAguardandoMetodo(this, "Gerando Arquivo.", [&] {
      TGravacaoArquivos Gravacao(Pasta);
      const size_t Arquivo = Gravacao.Abre(Nome, TCodificacaoArquivo::Windows1252);
      for (const std::string& L : LinhasPedidosVenda(Cnpj1, Cnpj2, Date(), Pedidos)) Gravacao.Linha(Arquivo, L);
      // Reached only once all lines have been handed over; an exception while building or writing
      // them skips it.
      Gravacao.Conclui();
    });
    Cancela();
    // The folder is remembered only after a generation, so a refused or abandoned attempt does not
    // change the stored one.
    GravaIniCliente(SecaoExportacaoPedidos, "DirExportacaoPedidosVenda", Pasta);
  }

  // Members are destroyed in reverse order, so the datasets go before the connection they use.
  TKvSharedConnection ShCExportaPedidos;
  TKvClientDataSet cdsPedidos, cdsItensPedido;

private:
  // Nome must be a component already created on this form; one that is not a TEdit raises
  // std::bad_cast.
  TEdit& Edit(const char* Nome) { return dynamic_cast<TEdit&>(*FindComponent(Nome)); }

  // The marked orders from the first row, with their items; the current row kept.
  std::vector<TPedidoExportado> PedidosMarcados() {
    std::vector<TPedidoExportado> R;
    const auto Texto = [](const TClientDataSet& D, const char* Campo) { return D.FieldByName(Campo).AsString(); };
    // The loop moves the cursor the grid shows, so the user's row is saved here and restored after
    // it.
    const TBookmark Atual = cdsPedidos.GetBookmark();
    for (cdsPedidos.First(); !cdsPedidos.Eof(); cdsPedidos.Next()) {
      if (Texto(cdsPedidos, "CalcMarcado") != "X") continue;
      const TField& Orcamento = cdsPedidos.FieldByName("CodigoOrcamentoVendedor");
      TPedidoExportado P{.CodigoOrcamentoVendedor = Orcamento.IsNull() ? "" : Orcamento.AsString(),
                         .NotasFiscais = Texto(cdsPedidos, "NotasFiscais"),
                         .NumeroPedidoVenda = cdsPedidos.FieldByName("NumeroPedidoVenda").AsInteger(),
                         .DataEmissao = cdsPedidos.FieldByName("DataEmissao").AsDateTime(),
                         .NomeCliente = Texto(cdsPedidos, "NomeCliente"),
                         .CNPJ = Texto(cdsPedidos, "CNPJ"),
                         .CPF = Texto(cdsPedidos, "CPF")};
      // Runs over the items of the order the outer loop stands on. The quantity is taken as BCD,
      // which keeps its decimals exact.
      for (cdsItensPedido.First(); !cdsItensPedido.Eof(); cdsItensPedido.Next())
        P.Itens.push_back({.CodigoProduto = Texto(cdsItensPedido, "CodigoProduto"),
                           .Quantidade = cdsItensPedido.FieldByName("Quantidade").AsBCD()});
      R.push_back(std::move(P));
    }
    cdsPedidos.VaiParaMarcador(Atual);
    return R;
  }

  // Exactly one side is enabled at a time: filters, search and exit, or the order list with
  // generate and cancel. The filters therefore cannot change while the orders they selected are on
  // screen.
  void AtivaDados(bool Ativo) {
    PanelDados().SetEnabled(!Ativo);
    for (const char* Nome : {"BtnPesquisa", "BtnSair"}) dynamic_cast<TControl&>(*FindComponent(Nome)).SetEnabled(!Ativo);
    FDados->SetEnabled(Ativo);
    for (const char* Nome : {"BtnConfirma", "BtnCancela"}) dynamic_cast<TControl&>(*FindComponent(Nome)).SetEnabled(Ativo);
  }

  void CriaDados() {
    TWinControl& Painel = PanelDados();
    TDisposicao Filtros(Painel, 110, 8);
    Filtros.AbaixoDoConteudo();
    Filtros.Campo("", *Botao(*this, "BtnPesquisa", "&Pesquisa", [this](TComponent*) { Pesquisa(); }), 90);
    Filtros.Campo("", *Botao(*this, "BtnSair", "&Sair", [this](TComponent*) { Close(); }), 90);
    Painel.SetAlign(alTop);
    Painel.SetHeight(Filtros.Altura());

    auto* Dados = CriaEm<TPanel>(*this, *this, "PDados");
    Dados->SetAlign(alClient);
    FDados = Dados;
    TDisposicao D(*Dados, 110, 8);
    auto* Diretorio = Cria<TEdit>(*this, "ECDiretorio");
    D.Campo("Diretório", *Diretorio, 420);
    D.Campo("", *Botao(*this, "BtnPastas", "...", [this](TComponent*) {
      const std::string Escolhida = AbreDirectoryDialog(Edit("ECDiretorio").Text());
      if (!Escolhida.empty()) Edit("ECDiretorio").SetText(Escolhida);
    }), 30);
    D.Linha();
    auto* Arquivo = Cria<TEdit>(*this, "ECArquivo");
    Arquivo->SetText("Pedidos.txt");
    D.Campo("Arquivo", *Arquivo, 260);
    D.Linha();
    FGrid = new TKvDbGrid(this);
    FGrid->SetName("DBGSelecaoPedidos");
    FGrid->SetHeight(260);
    FGrid->SetDataSource(&FFontePedidos);
    for (const auto& [Campo, Titulo] : {std::pair{"CalcMarcado", "X"},
                                        {"NUMEROPEDIDOVENDA", "Pedido"},
                                        {"DATAEMISSAO", "Emissão"},
                                        {"CODIGOPEDIDOVENDEDOR", "Pedido Vendedor"},
                                        {"CODIGOORCAMENTO", "Orçamento"},
                                        {"CODIGOORCAMENTOVENDEDOR", "Orç. Vendedor"},
                                        {"NOMECLIENTE", "Cliente"}})
      FGrid->AdicionaColuna(Campo)->Title = Titulo;
    FGrid->OnDblClick = [this](TComponent*) { MarcaDesmarca(); };
    D.Campo("", *FGrid, 760);
    D.Linha();
    D.Campo("", *Botao(*this, "BtnMarcaDesmarca", "[ &Espaço ] Marca/Desmarca", [this](TComponent*) { MarcaDesmarca(); }),
            180);
    BotoesMarcaTodos(*this, D, "", [this](bool Marca) { MarcaTodas(Marca); });
    for (TControl* C : Dados->Controls()) C->FinalizaCarga();

    auto& Gerar = dynamic_cast<TControl&>(*FindComponent("BtnConfirma"));
    Gerar.SetCaption("&Gerar");
    Gerar.OnClick = [this](TComponent*) { Gera(); };
    auto& BotaoCancela = dynamic_cast<TButton&>(*FindComponent("BtnCancela"));
    BotaoCancela.OnClick = [this](TComponent*) { Cancela(); };
    // A cancel button would answer Escape itself; with that off, the form's key handler alone
    // decides between Cancela and closing.
    BotaoCancela.SetCancel(false);
    SetClientWidth(std::max(ClientWidth(), 780));
    // The height adds up the filter panel, the order area and the button bar, so it has to come
    // after both layouts are complete.
    SetClientHeight(Painel.Height() + D.Altura() + dynamic_cast<TControl&>(*FindComponent("PanelBotoes")).Height());
  }

  // Declared after cdsPedidos, whose address it takes, and so destroyed before it.
  TDataSource FFontePedidos{&cdsPedidos};
  TKvDbGrid* FGrid = nullptr;
  TWinControl* FDados = nullptr;
};

namespace CT = CamposTela;

// Works on a copy and returns it, so it can wrap the field builders inside the initializer below.
// The names given are the component names; Cancela looks up "EDEmissaoInicial" to set the focus.
DefinicaoCampo NomeadoExportacao(DefinicaoCampo C, const char* Nome) {
  C.Nome = Nome;
  return C;
}

}  // namespace

// The OnShow handler receives the generic form and casts it to the class that Fabrica creates, so
// the two must stay in step: another class there would make the cast throw.
extern const DefinicaoTela SelExportacaoPedidoVenda{
    .Classe = "TSelExportacaoPedidoVenda",
    .Caption = "Exportação de Pedidos de Venda",
    .Rotina = "AbreSelExportacaoPedidoVenda",
    .Argumentos = "",
    .Modulo = "DMExportaPedidoVenda",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {NomeadoExportacao(CT::Obrigatorio(CT::Data("EmissaoInicial", "Inicial")), "EDEmissaoInicial"),
               NomeadoExportacao(CT::Obrigatorio(CT::Data("EmissaoFinal", "Final", true)), "EDEmissaoFinal"),
               NomeadoExportacao(CT::Lookup("FK_PedidoVenda", "Pedido de Venda", "PedidosVendaEmpresa"),
                                 "DbLCBPedidoVenda"),
               NomeadoExportacao(CT::Lookup("FK_Vendedor", "Vendedor", "Vendedores", true), "DbLCBVendedor")},
    .Eventos = {{"TSelExportacaoPedidoVenda", "OnShow",
                 [](TTelaGenerica& Tela) { dynamic_cast<TSelExportacaoPedidoVenda&>(Tela).Prepara(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TSelExportacaoPedidoVenda(Dono); },
};
