// "Exporta Dados para Vendas Remotas": the fixed-width file of the sellers
// who work away (products with their price, payment terms and, optionally,
// the customers of one seller; regras/exportacoes), then e-mailed to the
// marked sellers' e-mail addresses as blind copies. The folder is kept in the
// client settings ("Diretorios", "DirIntegracaoVendasRemota").
#include <filesystem>
#include <string>
#include <vector>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/DirectoryDialog.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibEmail.h"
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
#include "regras/exportacoes/ArquivoVendasRemotas.h"
#include "regras/exportacoes/GravacaoArquivos.h"

// Lists the sellers in a grid with a mark column, writes a text file block by block from server
// datasets and hands its path to the e-mail step. Showing the form runs Prepara, which loads and
// marks the sellers; confirming runs Gera, which checks the seller choice, lets Grava write the
// file under the wait window and then starts the e-mail. The current row of cdsVendedores is
// shared state: VendedorDosClientes places it and Reabre later reads it to choose the customers,
// so nothing may move it in between. The marks live in the "CalcMarcado" column of that same
// dataset.
extern const DefinicaoTela ExportaDadosVendasRemotas;

namespace {

std::string TextoRemota(const TClientDataSet& D, const char* Campo) { return D.FieldByName(Campo).AsString(); }

// A null field gives 0, so callers can compare the result or write it to a line without testing
// for null first.
int64_t InteiroRemota(const TClientDataSet& D, const char* Campo) {
  const TField& F = D.FieldByName(Campo);
  return F.IsNull() ? 0 : F.AsInteger();
}

class TExportaDadosVendasRemotas : public TTelaGenerica {
public:
  explicit TExportaDadosVendasRemotas(TComponent* Dono) : TTelaGenerica(Dono, ExportaDadosVendasRemotas) {
    ShCVendedores.ChildName = "DMCadVendedores";
    ShCVendaRemota.ChildName = "DMVendaRemota";
    // Both connections hang on the store's shared connection. Without a client module they are
    // left with no parent and construction goes on.
    if (TDMClient* Cliente = DMClient()) {
      ShCVendedores.ParentConnection = &Cliente->SCGeralLoja;
      ShCVendaRemota.ParentConnection = &Cliente->SCGeralLoja;
    }
    cdsVendedores.RemoteServer = &ShCVendedores;
    cdsVendedores.ProviderName = "dspCadVendedores";
    // The mark is a client-side field and has to exist before the dataset is opened: "X" is
    // marked, and whatever else it holds counts as unmarked.
    cdsVendedores.CriaCampo("CalcMarcado", TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
    // The nested address dataset can be linked once the seller dataset is open and "QInternet" has
    // its field. From then on it shows the addresses of the current seller, which Destinatarios
    // relies on.
    cdsVendedores.AfterOpen = [this](TClientDataSet& D) {
      cdsVendedoresInternet.SetDataSetField(&D.FieldByName("QInternet"));
    };
    for (auto [D, Provedor] : {std::pair{&cdsProdutos, "dspProdutosExportar"},
                               {&cdsCondicaoPagamento, "dspCondPgtoExportar"},
                               {&cdsClientes, "dspClientesExportar"}}) {
      D->RemoteServer = &ShCVendaRemota;
      D->ProviderName = Provedor;
    }
    CriaVendedores();
  }
  // The grid is owned by the form as a component, so it is destroyed by the base class, after this
  // class's members. Detaching it here keeps it from reaching a data source that no longer exists.
  ~TExportaDadosVendasRemotas() override {
    if (FGrid) FGrid->SetDataSource(nullptr);
  }

  // The sellers of the company or its group who sell away, all marked, and the folder.
  void Prepara() {
    // The parameters come from the provider; they must be fetched before ParamByName can find
    // them.
    cdsVendedores.FetchParams();
    cdsVendedores.Params.ParamByName("Pk").Value = TValor::Inteiro32(0);
    cdsVendedores.Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
    cdsVendedores.Params.ParamByName("FK_GRUPOEMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkGrupoEmpresas);
    cdsVendedores.Abre();
    // The filter hides the other sellers from the grid and from the First/Next loops, so an
    // inactive one is neither counted nor sent an e-mail.
    cdsVendedores.SetFilter("VENDAEXTERNAATIVA = 'S'");
    cdsVendedores.SetFiltered(true);
    cdsVendedores.SetIndexFieldNames("CODIGO");
    cdsVendedores.First();
    MarcaTodas(true);
    std::string Pasta = LeIniCliente("Diretorios", "DirIntegracaoVendasRemota");
    // On a client with no stored folder the documents folder is proposed instead.
    if (Pasta.empty()) Pasta = PastaMeusDocumentos();
    TKvClientDataSet& P = DataSet();
    // A field can be written only in an edit state; a record already being edited or inserted is
    // left as it is.
    if (P.State() == TDataSetState::dsBrowse) P.Edit();
    P.FieldByName("Diretorio").SetAsString(Pasta);
  }

  void MarcaDesmarca() {
    // The new mark is the opposite of the current row's, so a row is needed; a closed or empty
    // list does nothing.
    if (!cdsVendedores.Active() || cdsVendedores.IsEmpty()) return;
    cdsVendedores.MarcaLinha(DeveMarcar(), "CalcMarcado", "X", " ");
  }
  void MarcaTodas(bool Marca) {
    if (cdsVendedores.Active()) cdsVendedores.MarcaTodas(Marca, "CalcMarcado", "X", " ");
  }

  // The seller check comes before any query or file, so a refused choice changes nothing on disk.
  // The folder is stored in the client settings once the writing step has returned, which keeps
  // the previous folder when an exception leaves that step.
  void Gera() {
    TKvClientDataSet& P = DataSet();
    const bool ComClientes = P.FieldByName("ExportaClientes").AsString() == "S";
    // This test also moves the list to the seller whose customers are exported. Without customers
    // it is skipped and the current row stays where the user left it.
    if (ComClientes && !VendedorDosClientes()) {
      Mensagem("Para exportar clientes não se pode selecionar mais de um vendedor.", 1);
      return;
    }
    // Folder and name are trimmed once here, and the same two values serve for writing, for the
    // stored setting and for the path given to the e-mail, so the three agree.
    const std::string Pasta = Utf8::Apara(P.FieldByName("Diretorio").AsString());
    const std::string Nome = Utf8::Apara(P.FieldByName("Arquivo").AsString());
    ExecutaAguardandoMetodo(this, "Gerando Arquivo.", [&] { Grava(Pasta, Nome, ComClientes); });
    Mensagem("Arquivo gerado com sucesso.", 2);
    GravaIniCliente("Diretorios", "DirIntegracaoVendasRemota", Pasta);
    cdsProdutos.Close();
    cdsCondicaoPagamento.Close();
    if (P.FieldByName("EnviarEmail").AsString() == "S")
      ChamaEnviaEmail("", "", Destinatarios(), "Atualização Dados Venda Remota",
                      "Segue arquivo para atualização de Vendas Remotas.", (std::filesystem::path(Pasta) / Nome).string(),
                      false);
  }

  // The connections are declared before the datasets that point at them: members are destroyed in
  // reverse order, so each dataset goes while its connection still exists.
  TKvSharedConnection ShCVendedores, ShCVendaRemota;
  TKvClientDataSet cdsVendedores, cdsVendedoresInternet, cdsProdutos, cdsCondicaoPagamento, cdsClientes;

private:
  bool DeveMarcar() const { return cdsVendedores.FieldByName("CalcMarcado").AsString() != "X"; }

  // The list left on the one marked seller, or on the first with none
  // marked; false when two are marked.
  bool VendedorDosClientes() {
    // With three sellers and the second marked, the count ends at 1 and the list returns to the
    // second. With none marked the count is 0 and the list rests on the first. With the second and
    // third marked, the third raises the count to 2 and the result is false.
    int Marcados = 0;
    TBookmark Escolhido;
    for (cdsVendedores.First(); !cdsVendedores.Eof(); cdsVendedores.Next()) {
      if (TextoRemota(cdsVendedores, "CalcMarcado") != "X") continue;
      if (++Marcados > 1) return false;
      Escolhido = cdsVendedores.GetBookmark();
    }
    cdsVendedores.First();
    if (Marcados == 1) cdsVendedores.VaiParaMarcador(Escolhido);
    return true;
  }

  // Every marked seller's e-mail addresses (type 1), each followed by ";".
  std::string Destinatarios() {
    std::string Lista;
    // The loop moves the current seller, so the place is kept and restored before returning.
    const TBookmark Atual = cdsVendedores.GetBookmark();
    for (cdsVendedores.First(); !cdsVendedores.Eof(); cdsVendedores.Next()) {
      if (TextoRemota(cdsVendedores, "CalcMarcado") != "X") continue;
      // The nested dataset follows the outer loop, so it is walked again from its first row for
      // each marked seller. Two marked sellers with one type 1 address each give two addresses and
      // two semicolons, the last one at the end; with none marked the list is empty.
      for (cdsVendedoresInternet.First(); !cdsVendedoresInternet.Eof(); cdsVendedoresInternet.Next())
        if (InteiroRemota(cdsVendedoresInternet, "FK_TIPOENDERECOINTERNET") == 1)
          Lista += Utf8::Apara(TextoRemota(cdsVendedoresInternet, "ENDERECOINTERNET")) + ";";
    }
    cdsVendedores.VaiParaMarcador(Atual);
    return Lista;
  }

  // The company's own rows and its group's.
  void Reabre(TKvClientDataSet& D, bool ComVendedor) {
    // The key sent with ComVendedor is that of the current seller row, so the list must already be
    // placed; an empty list sends 0. The parameters are fetched again on each call, before they
    // are filled.
    D.FetchParams();
    D.Params.ParamByName("FK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
    D.Params.ParamByName("FK_GrupoEmpresas").Value = TValor::Inteiro32(KvAmbiente().PkGrupoEmpresas);
    if (ComVendedor)
      D.Params.ParamByName("FK_Vendedor").Value =
          TValor::Inteiro32(cdsVendedores.IsEmpty() ? 0 : static_cast<int>(InteiroRemota(cdsVendedores, "PK")));
    D.Reabre();
  }

  void Grava(const std::string& Pasta, const std::string& Nome, bool ComClientes) {
    // The queries run before the file is opened, so a query that raises leaves no file begun.
    Reabre(cdsProdutos, false);
    Reabre(cdsCondicaoPagamento, false);
    if (ComClientes) Reabre(cdsClientes, true);
    // The number of decimals for values is a store setting, read once and applied to the price of
    // each product.
    const int Casas = CampoConfiguracaoLoja("CasasDecimaisValores").AsInteger();
    TGravacaoArquivos Gravacao(Pasta);
    // Windows-1252 uses one byte per character, which keeps the fixed columns aligned in bytes as
    // well: "São" takes 3 bytes here, while in UTF-8 it takes 4.
    const size_t A = Gravacao.Abre(Nome, TCodificacaoArquivo::Windows1252);
    // The gauge counts each block's records as they are written.
    const auto Bloco = [&](const TBlocoVendasRemotas& B, TKvClientDataSet& D, auto&& Linha) {
      // The opening and closing lines are written even when the dataset is empty. Three records
      // give five lines, and the gauge runs from 1 to 3.
      Gravacao.Linha(A, B.Inicio);
      // The gauge goes back to 0 before its maximum changes; otherwise the position left by a long
      // block could stand above the maximum of a shorter one that follows.
      FProgresso->SetProgress(0);
      FProgresso->SetMaxValue(D.RecordCount());
      int N = 0;
      for (D.First(); !D.Eof(); D.Next()) {
        Gravacao.Linha(A, Linha(D));
        FProgresso->SetProgress(++N);
      }
      Gravacao.Linha(A, B.Final);
    };
    // The order of these calls is the order of the blocks in the file. The price is read as BCD,
    // so its decimals are not disturbed by binary rounding.
    Bloco(BlocoProdutosRemotos, cdsProdutos, [&](const TClientDataSet& D) {
      return LinhaProdutoVendaRemota({.Pk = InteiroRemota(D, "PK"),
                                      .CodigoProduto = TextoRemota(D, "CODIGOPRODUTO"),
                                      .Descricao = TextoRemota(D, "DESCRICAO"),
                                      .Ativo = TextoRemota(D, "ATIVO"),
                                      .CodigoUnidade = TextoRemota(D, "CODIGOUNIDADE"),
                                      .Preco = D.FieldByName("PRECOPRODUTO").AsBCD()},
                                     Casas);
    });
    Bloco(BlocoCondicoesRemotas, cdsCondicaoPagamento, [&](const TClientDataSet& D) {
      return LinhaCondicaoVendaRemota(
          {.Pk = InteiroRemota(D, "PK"), .Codigo = InteiroRemota(D, "CODIGO"), .Descricao = TextoRemota(D, "DESCRICAO")});
    });
    if (ComClientes)
      Bloco(BlocoClientesRemotos, cdsClientes, [&](const TClientDataSet& D) {
        const auto T = [&D](const char* Campo) { return TextoRemota(D, Campo); };
        // CNPJ and CPF are both passed as read, with PESSOAJURIDICA beside them; no choice between
        // them is made here.
        return LinhaClienteVendaRemota({.Codigo = InteiroRemota(D, "CODIGO"),
                                        .Nome = T("NOME"),
                                        .NomeReduzido = T("NOMEREDUZIDO"),
                                        .PessoaJuridica = T("PESSOAJURIDICA"),
                                        .CNPJ = T("CNPJ"),
                                        .InscricaoEstadual = T("INSCRICAOESTADUAL"),
                                        .CPF = T("CPF"),
                                        .Endereco = T("ENDERECO"),
                                        .Numero = T("NUMERO"),
                                        .Complemento = T("COMPLEMENTO"),
                                        .Bairro = T("BAIRRO"),
                                        .Cidade = T("CIDADE"),
                                        .Cep = T("CEP"),
                                        .SiglaEstado = T("SIGLAESTADO"),
                                        .Telefone1 = T("TELEFONE1"),
                                        .Telefone2 = T("TELEFONE2"),
                                        .Email = T("EMAIL")});
      });
    // Reached when every requested block has been written. An exception before this point leaves
    // through the destructor of Gravacao, without Conclui.
    Gravacao.Conclui();
  }

  void CriaVendedores() {
    TWinControl& Painel = PanelDados();
    TDisposicao D(Painel, 110, 8);
    D.AbaixoDoConteudo();
    D.Campo("", *Botao(*this, "BtnPastas", "...", [this](TComponent*) {
      TKvClientDataSet& P = DataSet();
      const std::string Escolhida = AbreDirectoryDialog(P.FieldByName("Diretorio").AsString());
      // An empty answer from the folder dialog keeps the folder already on the screen.
      if (Escolhida.empty()) return;
      if (P.State() == TDataSetState::dsBrowse) P.Edit();
      P.FieldByName("Diretorio").SetAsString(Escolhida);
    }), 30);
    D.Linha();
    FGrid = new TKvDbGrid(this);
    FGrid->SetName("DBGVendedores");
    FGrid->SetHeight(220);
    FGrid->SetDataSource(&FFonteVendedores);
    for (const auto& [Campo, Titulo] :
         {std::pair{"CalcMarcado", "X"}, {"CODIGO", "Código"}, {"NOME", "Nome"}, {"TELEFONE", "Telefone"}})
      FGrid->AdicionaColuna(Campo)->Title = Titulo;
    FGrid->OnDblClick = [this](TComponent*) { MarcaDesmarca(); };
    FGrid->OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) {
      // A key pressed together with Shift, Ctrl or Alt is left to the grid. Setting Key to 0 below
      // marks a handled key as consumed; for other keys the handler returns earlier and the grid
      // acts on them.
      if (Shift != 0) return;
      if (Key == ' ') MarcaDesmarca();
      else if (Key == Teclas::VK_ADD) MarcaTodas(true);
      else if (Key == Teclas::VK_SUBTRACT) MarcaTodas(false);
      else return;
      Key = 0;
    };
    D.Campo("", *FGrid, 560);
    D.Linha();
    D.Campo("", *Botao(*this, "BtnMarcaDesmarca", "[ &Espaço ] Marca/Desmarca", [this](TComponent*) { MarcaDesmarca(); }),
            180);
    BotoesMarcaTodos(*this, D, "", [this](bool Marca) { MarcaTodas(Marca); });
    D.Linha();
    FProgresso = Cria<TGauge>(*this, "GGVendasRemotas");
    FProgresso->SetHeight(16);
    D.Campo("", *FProgresso, 560);
    // The panel gets its height once the layout is finished, and the form's height further down is
    // computed from it, so this order matters.
    Painel.SetHeight(D.Altura());
    dynamic_cast<TControl&>(*FindComponent("BtnConfirma")).SetCaption("&Gerar");
    SetClientWidth(std::max(ClientWidth(), 590));
    SetClientHeight(Painel.Height() + dynamic_cast<TControl&>(*FindComponent("PanelBotoes")).Height());
  }

  TDataSource FFonteVendedores{&cdsVendedores};
  // Owned by the form, not by this pointer; null until CriaVendedores has run, hence the test in
  // the destructor.
  TKvDbGrid* FGrid = nullptr;
  TGauge* FProgresso = nullptr;
};

// Works on its own copy and returns it, so the component name can be set inside the field list of
// the definition below.
DefinicaoCampo NomeadoRemota(DefinicaoCampo C, const char* Nome) {
  C.Nome = Nome;
  return C;
}

}  // namespace

// The casts to TExportaDadosVendasRemotas hold because Fabrica creates that class. The field names
// are the ones Prepara and Gera look up in the parameter dataset, so both sides must change
// together. By default the e-mail is sent and the customers are left out.
extern const DefinicaoTela ExportaDadosVendasRemotas{
    .Classe = "TExportaDadosVendasRemotas",
    .Caption = "Exporta Dados para Vendas Remotas",
    .Rotina = "AbreExportaDadosVendasRemotas",
    .Argumentos = "",
    .Modulo = "DMVendaRemota",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {NomeadoRemota(CamposTela::Texto("Diretorio", "Diretório", 200), "ECDiretorio"),
               NomeadoRemota(CamposTela::Texto("Arquivo", "Arquivo", 100), "ECArquivo"),
               NomeadoRemota(CamposTela::SimNao("EnviarEmail", "Enviar arquivo por email"), "CBEnviarEmail"),
               NomeadoRemota(CamposTela::SimNao("ExportaClientes", "Exporta Clientes", true), "CBExportaClientes")},
    .Padroes = {{"Arquivo", "AtualizacaoVendasRemotas.txt"}, {"EnviarEmail", "S"}, {"ExportaClientes", "N"}},
    .Eventos = {{"TExportaDadosVendasRemotas", "OnShow",
                 [](TTelaGenerica& Tela) { dynamic_cast<TExportaDadosVendasRemotas&>(Tela).Prepara(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TExportaDadosVendasRemotas(Dono); },
    .Execucao = {.Texto = "", .Executa = [](TTelaGenerica& Tela) { dynamic_cast<TExportaDadosVendasRemotas&>(Tela).Gera(); }},
};
