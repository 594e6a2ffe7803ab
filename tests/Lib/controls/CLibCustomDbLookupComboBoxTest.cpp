// The lookup combo box over a real server session: the named lookups'
// provider answers the catalogue's lookups on a fresh test database; what
// the client sends is recorded on its way to the server.
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"

#include <gtest/gtest.h>

#include <map>

#include "Lib/controls/CLibDbGrid.h"
#include "Teclado.h"
#include "platform/data/Conversao.h"
#include "platform/data/Field.h"
#include "platform/data/PedidoLookup.h"
#include "platform/interacao/Interacao.h"
#include "platform/net/SocketConnection.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {
// The provider interface of the session, recording every read sent.
class TAppServerGravado : public IAppServer {
public:
  // Keeps a reference, not a copy, so the wrapped interface must outlive the recorder. The fixture
  // declares ShCLib before Gravado for this: it is built first and destroyed last.
  explicit TAppServerGravado(IAppServer& Real) : FReal(Real) {}
  // One read as the client sent it. The parameters are held by value, so changing the lookup's own
  // parameters afterwards does not alter what was recorded.
  struct TLeitura {
    std::string Provedor, Comando;
    TParams Params;
  };
  std::vector<TLeitura> Leituras;
  // Counts the calls of all four kinds, while Leituras grows only in AS_GetRecords. An unchanged
  // Pedidos therefore shows that nothing at all was sent, not just that nothing was read.
  int Pedidos = 0;

  std::string AS_GetRecords(const std::string& ProviderName, int Count, bool Continuacao,
                            const std::string& CommandText, const TParams& Params) override {
    ++Pedidos;
    // Recorded before forwarding, so a read that ends in an exception on the server is still in
    // the list.
    Leituras.push_back({ProviderName, CommandText, Params});
    return FReal.AS_GetRecords(ProviderName, Count, Continuacao, CommandText, Params);
  }
  std::vector<TErroAplicacao> AS_ApplyUpdates(const std::string& ProviderName, const std::string& Delta,
                                              int MaxErrors) override {
    ++Pedidos;
    return FReal.AS_ApplyUpdates(ProviderName, Delta, MaxErrors);
  }
  TValor AS_DataRequest(const std::string& ProviderName, const TValor& Data) override {
    ++Pedidos;
    return FReal.AS_DataRequest(ProviderName, Data);
  }
  // Params goes on as the same non-const reference, so values the server writes into it reach the
  // caller.
  void AS_Execute(const std::string& ProviderName, const std::string& CommandText, TParams& Params) override {
    ++Pedidos;
    FReal.AS_Execute(ProviderName, CommandText, Params);
  }
  // The request of the last read.
  TPedidoLookup Pedido() const {
    // With no read yet this gives a default request instead of calling back() on an empty vector,
    // which would be undefined. A test that depends on a read having happened has to check
    // Leituras itself.
    return Leituras.empty() ? TPedidoLookup{} : DecodificaPedidoLookup(Leituras.back().Comando);
  }
  // The value of the parameter in the last read.
  std::string Parametro(const std::string& Nome) const {
    // A parameter that was not sent gives "<ausente>", which cannot be mistaken for one sent with
    // an empty value.
    const TParam* P = Leituras.empty() ? nullptr : Leituras.back().Params.FindParam(Nome);
    return P ? ValorParaTexto(P->Value) : "<ausente>";
  }

private:
  IAppServer& FReal;
};

// Brands 1 (10 NIKE), 2 (12 D'ÁVILA), 3 (30 ADIDAS), 4 (40 ADIDAS ORIGINALS),
// read by the brands' named lookup; currencies 1 (10 REAL) and 2 (12 DÓLAR)
// of values and 3 (30 UFIR), an index, which the currencies' list leaves out.
class LookupServidor : public ::testing::Test {
protected:
  // The connection is already made when this body runs, since Conexao is filled by its member
  // initializer. The rows are inserted before the login, and so before any lookup can read them.
  LookupServidor() {
    TBancoTeste B(Servidor.Arquivo());
    // The doubled quote stores D'ÁVILA, whose apostrophe and accent would show up a text pasted
    // into a command instead of sent as a parameter. The LOOKUPS row gives the brands a minimum of
    // 3 characters, which takes effect in the test that sets TabelaMinimoSelect.
    Executa(B.Banco, {
                         "insert into MARCAS (PK, CODIGO, DESCRICAO, SIGLA) values (1, 10, 'NIKE', 'NK')",
                         "insert into MARCAS (PK, CODIGO, DESCRICAO, SIGLA) values (2, 12, 'D''ÁVILA', 'DAV')",
                         "insert into MARCAS (PK, CODIGO, DESCRICAO, SIGLA) values (3, 30, 'ADIDAS', 'AD')",
                         "insert into MARCAS (PK, CODIGO, DESCRICAO, SIGLA) values (4, 40, 'ADIDAS ORIGINALS', 'ADO')",
                         "insert into LOOKUPS (PK, MINIMOSELECT, NOMECADASTRO) values (1, 3, 'Marcas')",
                         "insert into MOEDAS (PK, CODIGO, DESCRICAO, INDICEMOEDA) values (1, 10, 'REAL', 'M')",
                         "insert into MOEDAS (PK, CODIGO, DESCRICAO, INDICEMOEDA) values (2, 12, 'DÓLAR', 'M')",
                         "insert into MOEDAS (PK, CODIGO, DESCRICAO, INDICEMOEDA) values (3, 30, 'UFIR', 'I')",
                     });
    EntraComoAdministrador(*Conexao);
    ShCLib.ParentConnection = Conexao.get();
    ShCLib.ChildName = "DMLib";

    // The bound side is a dataset in memory with one integer field and one posted record whose key
    // is null. Tests put that record in edit and look at which key the lookup writes.
    Vinculado.FieldDefs = {{.Name = "FK_Marcas", .DataType = TFieldType::ftInteger}};
    Vinculado.CreateDataSet();
    Vinculado.Append();
    Vinculado.Post();
    Fonte.SetDataSet(&Vinculado);

    Lookup = new TKvDbLookupComboBox(&Form);
    Lookup->SetName("LkpMarcas");
    Lookup->SetParent(&Form);
    // DigitaESai leaves the lookup with Enter and the tests expect the focus to move on as it does
    // with Tab.
    Lookup->Kovra()->SetTabEnter(true);
    Descricao = new TEdit(&Form);
    Descricao->SetName("EdtDescricaoMarca");
    Descricao->SetParent(&Form);
    Seguinte = new TEdit(&Form);
    Seguinte->SetName("EdtSeguinte");
    Seguinte->SetParent(&Form);
    // The associated edit shows the description of the record found. It is created between the
    // lookup and Seguinte, yet leaving the lookup is expected to land on Seguinte, so the focus
    // passes over it.
    Lookup->AtribuiEditAssociado(Descricao);
    Lookup->ListNomeTabelas = "MARCAS;";
    Lookup->AtribuiLookup("Marcas");
    Lookup->AtribuiProviderName(ProvedorLookups);
    // Three columns play different parts: PK is what goes into FK_Marcas, CODIGO is what is typed
    // and shown, DESCRICAO is what fills the associated edit. Typing 12 thus stores 2 and shows
    // D'ÁVILA.
    Lookup->AtribuiKeyField("PK");
    Lookup->AtribuiKeyFieldDisplay("CODIGO");
    Lookup->KeyFieldAssociado = "DESCRICAO";
    // The three lists run in parallel, one entry per column: CODIGO has the title Código and the
    // length 60.
    Lookup->ListField = "CODIGO;DESCRICAO;";
    Lookup->ListFieldDisplay = "Código;Descrição;";
    Lookup->ListFieldLength = "60;200;";
  }
  // The body runs before the members are destroyed, so the dataset is unlinked while the form, its
  // lookup and the source still exist.
  ~LookupServidor() override { Fonte.SetDataSet(nullptr); }

  // Kept out of the constructor so that a test can first change the lookup's name, tables, minimum
  // or parameters. FinalizaCarga comes last, when the server, the source and the field are all in
  // place.
  void Vincula() {
    Lookup->AtribuiRemoteServer(&Gravado);
    Lookup->AtribuiDataSource(&Fonte);
    Lookup->AtribuiDataField("FK_Marcas");
    Form.FinalizaCarga();
  }

  // Types the text in the lookup and leaves it with Enter.
  void DigitaESai(const std::string& Texto) {
    Form.FocusControl(Lookup->Edit());
    // Emptied first so that the typed text is the whole text, even when the record already shows a
    // code. With an empty Texto this is how a test erases the code and leaves.
    Lookup->Edit()->SetText("");
    Tecla(Texto + "{ENTER}");
  }

  // No request sent holds the text.
  void ConfereSemTextoNoPedido(const std::string& Texto) {
    // Goes through all the recorded reads, not only the last, and looks at the command text alone:
    // the parameters are where the typed text is meant to be.
    for (const auto& L : Gravado.Leituras) {
      SCOPED_TRACE(L.Comando);
      EXPECT_EQ(L.Comando.find(Texto), std::string::npos);
    }
  }

  // The order of these members matters. Servidor comes before Conexao, whose initializer calls it,
  // and Gravado takes a reference to the ShCLib declared just above it. Destruction goes the other
  // way, so the form with its controls goes before the source, the dataset and the connection.
  TServidorTeste Servidor;
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
  TKvSharedConnection ShCLib;
  TAppServerGravado Gravado{ShCLib};
  TClientDataSet Vinculado;
  TDataSource Fonte{nullptr};
  TForm Form{nullptr};
  TKvDbLookupComboBox* Lookup;
  TEdit* Descricao;
  TEdit* Seguinte;
  // Collects the messages shown during the test and holds the answers prepared for questions, so
  // no test waits for a person.
  TRoteiroInteracao Roteiro;
};
}  // namespace

TEST_F(LookupServidor, EncontraPorCodigoEPorTextoComOValorSoNoParametro) {
  Vincula();
  const struct {
    const char* Display;
    const char* Digitado;
    int Chave;
    const char* Descricao;
    bool Numerico;
  } Casos[] = {
      // The records read for the bound key show the code as a number.
      {"CODIGO", "12", 2, "D'ÁVILA", true},
      {"DESCRICAO", "D'ÁVILA", 2, "D'ÁVILA", false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Digitado);
    // Switching the shown column also switches the column searched: the same brand 2 is found
    // first by its code and then by its description.
    Lookup->AtribuiKeyFieldDisplay(C.Display);
    Vinculado.Edit();
    ComFormAberto(Form, [&] {
      DigitaESai(C.Digitado);
      EXPECT_EQ(Form.ActiveControl(), Seguinte);
    });
    EXPECT_EQ(Vinculado.FieldByName("FK_Marcas").AsInteger(), C.Chave);
    EXPECT_EQ(Lookup->LeText(), C.Digitado);
    EXPECT_EQ(Descricao->Text(), C.Descricao);
    // Stops the test here if nothing was read, because back() on the next line needs at least one
    // element.
    ASSERT_FALSE(Gravado.Leituras.empty());
    EXPECT_EQ(Gravado.Leituras.back().Provedor, ProvedorLookups);
    const TPedidoLookup Pedido = Gravado.Pedido();
    EXPECT_EQ(Pedido.Nome, "Marcas");
    EXPECT_EQ(Pedido.Modo, TModoLookup::Texto);
    EXPECT_EQ(Pedido.Acessos, (std::vector<TAcessoLookup>{{C.Display, C.Numerico}}));
    EXPECT_EQ(Gravado.Parametro("AK_Lookup"), C.Digitado);
    Vinculado.Post();
  }
  // The part after the apostrophe is searched for, so the check would also catch the text with its
  // quote doubled as D''ÁVILA.
  ConfereSemTextoNoPedido("ÁVILA");
  EXPECT_TRUE(Roteiro.Textos().empty());
}

// The lookup is entered and left as a whole, reached by a click on its text
// or by Tab: once each, its exit after its edit's, with the key in the record.
TEST_F(LookupServidor, EntraESaiComoUmSo) {
  Vincula();
  std::vector<std::string> Eventos;
  Lookup->OnEnter = [&](TComponent*) { Eventos.push_back("entra"); };
  // The event text takes the key at the moment the exit runs. "sai 2" therefore proves that the
  // key was written to the record before OnExit, not after it.
  Lookup->OnExit = [&](TComponent*) { Eventos.push_back("sai " + Vinculado.FieldByName("FK_Marcas").AsString()); };
  for (const bool PorTab : {false, true}) {
    SCOPED_TRACE(PorTab);
    Vinculado.Edit();
    // Cleared so that the second round cannot pass with the 2 left by the first.
    Vinculado.FieldByName("FK_Marcas").Clear();
    ComFormAberto(Form, [&] {
      // The focus starts outside the lookup and the list of events is emptied after that, so
      // events fired while the form opens are not counted.
      Form.FocusControl(Seguinte);
      Eventos.clear();
      if (PorTab) Tecla("{TAB}");
      // In the Tab round the lookup already has the focus when its text is clicked, and the click
      // must not count as a second entry.
      TDriverSemJanela::Clica(*Lookup->Edit());
      Lookup->Edit()->SetText("");
      Tecla("12{TAB}");
      EXPECT_EQ(Form.ActiveControl(), Seguinte);
    });
    Vinculado.Post();
    EXPECT_EQ(Eventos, (std::vector<std::string>{"entra", "sai 2"}));
  }
}

// Vincula is not called, so there is no bound field and the text assigned causes the first and
// only read. No record has yet told the lookup that CODIGO is a number, hence the false;
// RecusaOQueNaoEstaNaLista expects true for the same column once records were read.
TEST_F(LookupServidor, AntesDaPrimeiraLeituraOCodigoEComparadoComoTexto) {
  Lookup->AtribuiRemoteServer(&Gravado);
  Lookup->AtribuiText("12");
  ASSERT_EQ(Gravado.Leituras.size(), 1u);
  EXPECT_EQ(Gravado.Pedido().Acessos, (std::vector<TAcessoLookup>{{"CODIGO", false}}));
  EXPECT_EQ(Descricao->Text(), "D'ÁVILA");
}

// The currencies' list leaves the index out: found by key it is shown,
// typed it is refused; the lookup's own parameter goes in every read.
TEST_F(LookupServidor, AChaveMostraOQueAListaDeixaDeForaComOsParametrosEmTodasAsLeituras) {
  Lookup->ListNomeTabelas = "MOEDAS;";
  Lookup->AtribuiLookup("MoedasCotacao");
  // A parameter of the lookup itself, apart from the AK_Lookup and PK_Lookup that carry the
  // searched value. It is set before Vincula so that the first read already has it.
  Lookup->Params.CreateParam(TFieldType::ftDate, "dData").Value = TValor::Data(45000);
  Vincula();
  Vinculado.Edit();
  // Key 3 is the index: assigning it reads by key, shows code 30 and writes 3 to the record,
  // though typing 30 is refused further down.
  Lookup->AtribuiValorChave(TValor::Inteiro32(3));
  EXPECT_EQ(Lookup->LeText(), "30");
  EXPECT_EQ(Descricao->Text(), "UFIR");
  EXPECT_EQ(Vinculado.FieldByName("FK_Marcas").AsInteger(), 3);
  EXPECT_EQ(Gravado.Pedido().Modo, TModoLookup::Chave);
  EXPECT_EQ(Gravado.Parametro("PK_Lookup"), "3");
  const struct {
    const char* Digitado;
    bool Aceito;
    int Chave;
  } Casos[] = {{"12", true, 2}, {"30", false, 2}, {"10", true, 1}};
  // The cases build on each other, with no Cancel between them. Typing 12 stores 2, the refused 30
  // must leave that 2 untouched, and 10 then replaces it with 1.
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Digitado);
    ComFormAberto(Form, [&] {
      DigitaESai(C.Digitado);
      // One comparison covers both outcomes: the focus is on Seguinte exactly when the code was
      // accepted.
      EXPECT_EQ(Form.ActiveControl() == Seguinte, C.Aceito);
    });
    EXPECT_EQ(Gravado.Pedido().Modo, TModoLookup::Texto);
    EXPECT_EQ(Gravado.Parametro("dData"), ValorParaTexto(TValor::Data(45000)));
    EXPECT_EQ(Vinculado.FieldByName("FK_Marcas").AsInteger(), C.Chave);
  }
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Valor inválido para o campo."});
}

TEST_F(LookupServidor, RecusaOQueNaoEstaNaLista) {
  Vincula();
  for (const char* Digitado : {"99", "12A"}) {
    SCOPED_TRACE(Digitado);
    // Messages pile up over the whole test, so each round checks that exactly one was added to
    // those it started with.
    const size_t Antes = Roteiro.Textos().size();
    Vinculado.Edit();
    ComFormAberto(Form, [&] {
      DigitaESai(Digitado);
      EXPECT_EQ(Form.ControleFocado(), Lookup->Edit());
    });
    ASSERT_EQ(Roteiro.Textos().size(), Antes + 1);
    EXPECT_EQ(Roteiro.Textos().back(), "Valor inválido para o campo.");
    EXPECT_TRUE(Vinculado.FieldByName("FK_Marcas").IsNull());
    // Drops the edit so that the second text also starts from the record with a null key.
    Vinculado.Cancel();
  }
  // A numeric code and a text that is not a number: the server compares it as a number.
  EXPECT_EQ(Gravado.Pedido().Acessos, (std::vector<TAcessoLookup>{{"CODIGO", true}}));
  EXPECT_EQ(Gravado.Parametro("AK_Lookup"), "12A");
}

// Without a data source the lookup has no key to follow, and atEof makes it open on the last
// record: 40 is the highest of the codes 10, 12, 30 and 40.
TEST_F(LookupServidor, AbreNoMaiorCodigo) {
  Lookup->AbreTabelaEofBof = atEof;
  Lookup->AtribuiRemoteServer(&Gravado);
  Form.FinalizaCarga();
  Lookup->AtualizaExibicao();
  EXPECT_EQ(Lookup->LeText(), "40");
  EXPECT_EQ(Descricao->Text(), "ADIDAS ORIGINALS");
  {
    TBancoTeste B(Servidor.Arquivo());
    Executa(B.Banco, {"insert into MARCAS (PK, CODIGO, DESCRICAO, SIGLA) values (6, 60, 'PUMA', 'PM')"});
  }
  // Refreshing the display does not read again, so the new brand 60 stays unseen. Only
  // ReabreSeAbreTabela reads once more and moves to it.
  Lookup->AtualizaExibicao();
  EXPECT_EQ(Lookup->LeText(), "40");
  Lookup->ReabreSeAbreTabela();
  EXPECT_EQ(Lookup->LeText(), "60");
  EXPECT_EQ(Descricao->Text(), "PUMA");
}

TEST_F(LookupServidor, ListaComMinimoDaTabelaLookupsEFiltroPorParametro) {
  Lookup->TabelaMinimoSelect = "MARCAS";
  Vincula();
  Vinculado.Edit();
  ComFormAberto(Form, [&] {
    Form.FocusControl(Lookup->Edit());
    TDriverSemJanela::Pressiona(Teclas::VK_DOWN, ssCtrl);
    // A failed ASSERT inside the lambda leaves the lambda only; the checks after ComFormAberto
    // still run.
    ASSERT_EQ(Screen().ActiveForm(), Lookup->Lista());
    EXPECT_EQ(Lookup->MinimoParaSelect(), 3);
    ASSERT_NE(Lookup->EditFiltro(), nullptr);
    EXPECT_EQ(Lookup->Lista()->ActiveControl(), Lookup->EditFiltro());
    // With a minimum in force the list opens empty, with the focus in the filter edit, and reads
    // its rows when a long enough text is confirmed.
    EXPECT_TRUE(Lookup->Dados().IsEmpty());
    EXPECT_EQ(Lookup->Lista()->Height(), 180);

    // Two characters against a minimum of 3: the message is shown and the focus stays in the
    // filter for another try.
    Tecla("ab{ENTER}");
    EXPECT_EQ(Roteiro.Textos(),
              std::vector<std::string>{"Deve ser informado no mínimo 3 caracteres para que a Lista possa ser exibida"});
    EXPECT_EQ(Lookup->Lista()->ActiveControl(), Lookup->EditFiltro());

    Lookup->EditFiltro()->SetText("");
    // Three characters, the quote included, so the minimum is just met. The text is put in upper
    // case and between percent signs, giving %'ÁV%, which only D'ÁVILA contains.
    Tecla("'áv{ENTER}");
    EXPECT_EQ(Roteiro.Textos().size(), 1u);
    EXPECT_EQ(Gravado.Parametro("AK_Lookup"), "%'ÁV%");
    EXPECT_EQ(Gravado.Pedido().Modo, TModoLookup::Filtro);
    EXPECT_EQ(Gravado.Pedido().Coluna, "DESCRICAO");
    EXPECT_EQ(Lookup->Dados().RecordCount(), 1);
    EXPECT_EQ(Lookup->Lista()->ActiveControl(), Lookup->Grade());

    Lookup->EditFiltro()->SetText("");
    Lookup->Lista()->FocusControl(Lookup->EditFiltro());
    // "did" stands in the middle of ADIDAS and of ADIDAS ORIGINALS, so two rows show that the
    // filter looks for the text anywhere in the description, not just at its start.
    Tecla("did{ENTER}");
    EXPECT_EQ(Lookup->Dados().RecordCount(), 2);
    Lookup->EditFiltro()->SetText("");
    Lookup->Lista()->FocusControl(Lookup->EditFiltro());
    Tecla("orig{ENTER}");
    EXPECT_EQ(Lookup->Dados().RecordCount(), 1);
    // The focus is on the grid after a filter that found something, so this second Enter chooses
    // the current row and closes the list.
    Tecla("{ENTER}");
    EXPECT_EQ(Screen().ActiveForm(), &Form);
  });
  // Searched for in upper case because that is the form in which the filter texts are sent.
  ConfereSemTextoNoPedido("'ÁV");
  ConfereSemTextoNoPedido("DID");
  ConfereSemTextoNoPedido("ORIG");
  EXPECT_EQ(Vinculado.FieldByName("FK_Marcas").AsInteger(), 4);
  EXPECT_EQ(Lookup->LeText(), "40");
  EXPECT_EQ(Descricao->Text(), "ADIDAS ORIGINALS");
}

TEST_F(LookupServidor, ListaSemMinimoComPesquisaIncremental) {
  Vincula();
  Vinculado.Edit();
  ComFormAberto(Form, [&] {
    Form.FocusControl(Lookup->Edit());
    TDriverSemJanela::Clica(*Lookup->BotaoConsulta());
    ASSERT_EQ(Screen().ActiveForm(), Lookup->Lista());
    // TabelaMinimoSelect is not set here, so the list has no filter edit and opens with all four
    // brands.
    EXPECT_EQ(Lookup->EditFiltro(), nullptr);
    EXPECT_EQ(Lookup->Dados().RecordCount(), 4);
    // Sorted by the description first.
    EXPECT_EQ(Lookup->Dados().FieldByName("DESCRICAO").AsString(), "ADIDAS");
    // Letters typed in the grid build up a search on the sorted column: NI moves to NIKE, whose
    // code is 10. Esc then closes the list without touching the key.
    Tecla("ni");
    EXPECT_EQ(Lookup->RotuloPesquisa()->Caption(), "NI");
    EXPECT_EQ(Lookup->Dados().FieldByName("CODIGO").AsInteger(), 10);
    Tecla("{ESC}");
  });
  EXPECT_TRUE(Vinculado.FieldByName("FK_Marcas").IsNull());
  EXPECT_EQ(Lookup->LeText(), "");
  ComFormAberto(Form, [&] {
    Form.FocusControl(Lookup->Edit());
    TDriverSemJanela::Pressiona(Teclas::VK_DOWN, ssCtrl);
    EXPECT_EQ(Lookup->Lista()->Height(), 90);  // 4 records and one row more
    // Ctrl+O changes the sorting to column 0, the code, so the digits typed next search the codes.
    // The X does not enter the search, which stays at 12, and Enter chooses brand 2.
    TDriverSemJanela::Pressiona('O', ssCtrl);
    EXPECT_EQ(Lookup->Grade()->ColunaOrdenada(), 0);
    Tecla("12X");
    EXPECT_EQ(Lookup->RotuloPesquisa()->Caption(), "12");
    Tecla("{ENTER}");
  });
  EXPECT_EQ(Vinculado.FieldByName("FK_Marcas").AsInteger(), 2);
  EXPECT_EQ(Descricao->Text(), "D'ÁVILA");
  // The list's grid read as rows without moving its record; the list
  // closes without a choice when its window loses the activation.
  ComFormAberto(Form, [&] {
    Form.FocusControl(Lookup->Edit());
    TDriverSemJanela::Pressiona(Teclas::VK_DOWN, ssCtrl);
    Tecla("{DOWN}");
    // RecNo counts from 1 and the grid's rows from 0, so record 2 is row 1; hence the Atual - 1
    // below.
    const int Atual = Lookup->Dados().RecNo();
    Lookup->Grade()->Paint();
    EXPECT_EQ(Lookup->Dados().RecNo(), Atual);
    ASSERT_EQ(Lookup->Grade()->NumeroLinhas(), 4);
    const std::string Campo = Lookup->Grade()->Columns()[0]->FieldName;
    EXPECT_EQ(Lookup->Grade()->TextoCelula(Atual - 1, 0), Lookup->Dados().FieldByName(Campo).DisplayText());
    EXPECT_EQ(Lookup->Grade()->LinhaAtual(), Atual - 1);
    // The edit belongs to the main form, so the click takes the activation from the list. Its
    // record had moved with Down, but the bound key stays 2.
    TDriverSemJanela::Clica(*Descricao);
    EXPECT_FALSE(Lookup->Lista()->Visible());
    EXPECT_EQ(Screen().ActiveForm(), &Form);
  });
  EXPECT_EQ(Vinculado.FieldByName("FK_Marcas").AsInteger(), 2);
  EXPECT_EQ(Descricao->Text(), "D'ÁVILA");
}

// CDSExplicito: the brands read once by the form; the lookup copies them and
// never asks the server itself.
TEST_F(LookupServidor, CDSExplicitoNaoChegaAoServidor) {
  TKvClientDataSet Marcas;
  Marcas.RemoteServer = &Gravado;
  Marcas.ProviderName = ProvedorLookups;
  Marcas.CommandText = CodificaPedidoLookup({.Nome = "Marcas", .Modo = TModoLookup::Todos});
  Marcas.Abre();
  Lookup->AtribuiRemoteServer(nullptr);
  Lookup->AtribuiCDSExplicito(&Marcas);
  Lookup->AtribuiKeyField("PK");
  Lookup->AtribuiKeyFieldDisplay("CODIGO");
  Lookup->KeyFieldAssociado = "DESCRICAO";
  Lookup->ListField = "CODIGO;DESCRICAO;";
  // Leaves out brand 3, so 30 is refused when typed and the list shows 3 of the 4 brands.
  Lookup->Filtro = "CODIGO <> 30";
  Lookup->AtribuiDataSource(&Fonte);
  Lookup->AtribuiDataField("FK_Marcas");
  Form.FinalizaCarga();
  // Taken after the one read by Marcas and the end of the setup. The same number at the end proves
  // that typing, assigning a key and opening the list sent nothing.
  const int Pedidos = Gravado.Pedidos;

  Vinculado.Edit();
  ComFormAberto(Form, [&] { DigitaESai("12"); });
  EXPECT_EQ(Vinculado.FieldByName("FK_Marcas").AsInteger(), 2);
  EXPECT_EQ(Descricao->Text(), "D'ÁVILA");
  Lookup->AtribuiValorChave(TValor::Inteiro32(4));
  EXPECT_EQ(Lookup->LeText(), "40");
  ComFormAberto(Form, [&] {
    DigitaESai("30");  // left out by Filtro
    EXPECT_EQ(Form.ControleFocado(), Lookup->Edit());
    TDriverSemJanela::Pressiona(Teclas::VK_DOWN, ssCtrl);
    ASSERT_EQ(Screen().ActiveForm(), Lookup->Lista());
    EXPECT_EQ(Lookup->Dados().RecordCount(), 3);
    Tecla("{ESC}");
  });
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Valor inválido para o campo."});
  EXPECT_EQ(Gravado.Pedidos, Pedidos);
  // Filtro acts on the lookup's copy; the form's own dataset must not end up filtered.
  EXPECT_FALSE(Marcas.Filtered());
  // Marcas is local to the test and dies before the fixture's lookup, so the lookup has to let go
  // of it first.
  Lookup->AtribuiCDSExplicito(nullptr);
}

// The records come from a provider of the form itself: the list filters them locally.
TEST_F(LookupServidor, CDSExplicitoDeProvedorDoFormFiltraLocalmente) {
  // Origem serves only to fetch the brands. Marcas receives them as a copy and names another
  // provider, dspMarcas, which is the component created on the form below.
  TClientDataSet Origem;
  Origem.RemoteServer = &Gravado;
  Origem.ProviderName = ProvedorLookups;
  Origem.CommandText = CodificaPedidoLookup({.Nome = "Marcas", .Modo = TModoLookup::Todos});
  Origem.Open();
  TKvClientDataSet Marcas;
  Marcas.ProviderName = "dspMarcas";
  Origem.CopiaDadosPara(Marcas, true);
  TComponent Provedor(&Form);
  Provedor.SetName("dspMarcas");
  Lookup->AtribuiRemoteServer(nullptr);
  Lookup->AtribuiCDSExplicito(&Marcas);
  Lookup->AtribuiKeyField("PK");
  Lookup->AtribuiKeyFieldDisplay("CODIGO");
  Lookup->KeyFieldAssociado = "DESCRICAO";
  Lookup->ListField = "DESCRICAO;CODIGO;";
  // The minimum is given directly here, not through the LOOKUPS table. The list again opens empty,
  // and "adi" with its 3 characters passes the 2 required.
  Lookup->AtribuiMinimoParaSelect(2);
  Lookup->AtribuiDataSource(&Fonte);
  Lookup->AtribuiDataField("FK_Marcas");
  Form.FinalizaCarga();
  const int Pedidos = Gravado.Pedidos;
  Vinculado.Edit();
  ComFormAberto(Form, [&] {
    Form.FocusControl(Lookup->Edit());
    TDriverSemJanela::Pressiona(Teclas::VK_DOWN, ssCtrl);
    ASSERT_EQ(Screen().ActiveForm(), Lookup->Lista());
    EXPECT_TRUE(Lookup->Dados().IsEmpty());
    Tecla("adi{ENTER}");
    EXPECT_EQ(Lookup->Dados().RecordCount(), 2);
    EXPECT_EQ(Lookup->Dados().FieldByName("DESCRICAO").AsString(), "ADIDAS");
    Tecla("{ENTER}");
  });
  EXPECT_EQ(Vinculado.FieldByName("FK_Marcas").AsInteger(), 3);
  // The filter and the choice ran on the copied records, so the count taken before the list was
  // opened still holds.
  EXPECT_EQ(Gravado.Pedidos, Pedidos);
  Lookup->AtribuiCDSExplicito(nullptr);
}

TEST_F(LookupServidor, ApagarOCodigoLimpaAChaveEADescricao) {
  for (const bool MensagemSeVazio : {false, true}) {
    SCOPED_TRACE(MensagemSeVazio);
    Lookup->ExibeMensagemSeVazio = MensagemSeVazio;
    // The text is set in both rounds, so it is the flag alone that decides whether it appears. It
    // goes to the description edit; the lookup's own text stays empty.
    Lookup->MensagemSeVazio = "Todas as Marcas";
    Vincula();
    Vinculado.Edit();
    // Changing the field in the dataset is enough for the lookup to show code 12, with no call to
    // the lookup itself.
    Vinculado.FieldByName("FK_Marcas").SetAsInteger(2);
    EXPECT_EQ(Lookup->LeText(), "12");
    ComFormAberto(Form, [&] { DigitaESai(""); });
    EXPECT_TRUE(Vinculado.FieldByName("FK_Marcas").IsNull());
    EXPECT_EQ(Lookup->LeText(), "");
    EXPECT_EQ(Descricao->Text(), MensagemSeVazio ? "Todas as Marcas" : "");
    Vinculado.Cancel();
  }
}

TEST_F(LookupServidor, ValorNaoCadastradoAceitoQuandoConfirmado) {
  // With the relationship optional, an unknown code leads to a question instead of a refusal.
  Lookup->RelacionamentoObrigatorio = false;
  Vincula();
  const struct {
    const char* Resposta;
    bool Aceito;
  } Casos[] = {{"Não", false}, {"Sim", true}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Resposta);
    const size_t Antes = Roteiro.Textos().size();
    // The answer has to be ready before the code is typed, because the question comes up while the
    // lookup is being left.
    Roteiro.Responde(C.Resposta);
    Vinculado.Edit();
    ComFormAberto(Form, [&] {
      DigitaESai("99");
      // The cast gives both arms of the conditional a common pointer type.
      EXPECT_EQ(Form.ControleFocado(), C.Aceito ? static_cast<TWinControl*>(Seguinte) : Lookup->Edit());
    });
    ASSERT_EQ(Roteiro.Textos().size(), Antes + 1);
    EXPECT_EQ(Roteiro.Textos().back(), "Valor não cadastrado, aceita valor digitado ?");
    EXPECT_EQ(Lookup->LeText(), "99");
    // Once accepted, the typed 99 itself goes into the bound field, though no brand has that key.
    // Refused, the text stays on screen but the field stays null.
    EXPECT_EQ(Vinculado.FieldByName("FK_Marcas").AsString(), C.Aceito ? "99" : "");
    Vinculado.Cancel();
  }
  // An accepted value emptied again asks nothing: there is no value to accept.
  const size_t Antes = Roteiro.Textos().size();
  // A single answer is prepared for two exits: the first, with 99, uses it, and the second, with
  // nothing typed, must leave the message count at one more.
  Roteiro.Responde("Sim");
  Vinculado.Edit();
  ComFormAberto(Form, [&] {
    DigitaESai("99");
    DigitaESai("");
    EXPECT_EQ(Form.ControleFocado(), static_cast<TWinControl*>(Seguinte));
  });
  EXPECT_EQ(Roteiro.Textos().size(), Antes + 1);
  EXPECT_TRUE(Vinculado.FieldByName("FK_Marcas").IsNull());
  Vinculado.Cancel();
}

TEST_F(LookupServidor, BotaoAdicionalDaAChaveEscolhidaNoCadastro) {
  Vincula();
  int Chamadas = 0;
  // The handler gives its choice back through the Chave reference; the lookup then shows that
  // brand's code and stores its key.
  Lookup->OnClickBtnAdicional = [&](TComponent*, int& Chave) {
    ++Chamadas;
    Chave = 3;
  };
  Vinculado.Edit();
  ComFormAberto(Form, [&] {
    Form.FocusControl(Lookup->Edit());
    // While read-only, Ctrl+Enter does not reach the handler at all, unlike the disabled case at
    // the end of the test.
    Lookup->AtribuiReadOnly(true);
    TDriverSemJanela::Pressiona(Teclas::VK_RETURN, ssCtrl);
    EXPECT_EQ(Chamadas, 0);
    Lookup->AtribuiReadOnly(false);
    TDriverSemJanela::Pressiona(Teclas::VK_RETURN, ssCtrl);
  });
  EXPECT_EQ(Chamadas, 1);
  EXPECT_EQ(Lookup->LeText(), "30");
  EXPECT_EQ(Vinculado.FieldByName("FK_Marcas").AsInteger(), 3);
  // A record not being edited is put in edit to take the answer, as by typing.
  Vinculado.Post();
  Lookup->OnClickBtnAdicional = [&](TComponent*, int& Chave) { Chave = 1; };
  Lookup->BtnAdicional()->Click();
  EXPECT_EQ(Vinculado.State(), TDataSetState::dsEdit);
  EXPECT_EQ(Vinculado.FieldByName("FK_Marcas").AsInteger(), 1);
  // Set to a key other than the 1 the next handler answers, so that an answer wrongly applied
  // would be seen.
  Vinculado.FieldByName("FK_Marcas").SetAsInteger(3);
  // Disabled, the registration form still opens; its answer is not applied.
  Lookup->SetEnabled(false);
  Lookup->OnClickBtnAdicional = [&](TComponent*, int& Chave) {
    ++Chamadas;
    Chave = 1;
  };
  Lookup->BtnAdicional()->Click();
  // One call from Ctrl+Enter and one from this click; the handler used in between does not count
  // its calls.
  EXPECT_EQ(Chamadas, 2);
  EXPECT_EQ(Vinculado.FieldByName("FK_Marcas").AsInteger(), 3);
}

// Brand 5 is named as brand 2's code: both answer "12", and the one whose
// shown column equals it is kept.
TEST_F(LookupServidor, ColunasDeAcessoEncontramEDesempatamPeloCodigo) {
  {
    TBancoTeste B(Servidor.Arquivo());
    Executa(B.Banco, {"insert into MARCAS (PK, CODIGO, DESCRICAO, SIGLA) values (5, 5, '12', 'XX')"});
  }
  Lookup->AtribuiKeyFieldDisplay("DESCRICAO");
  Lookup->KeyFieldAssociado = "CODIGO";
  // Adds the code as a second column to search, after the shown one. The request carries it
  // without the table's name, as CODIGO.
  Lookup->ListFieldAcesso = "MARCAS.CODIGO;";
  Vincula();
  const struct {
    const char* Digitado;
    // 10 is the description of no brand, so only the extra column finds it and brand 1 is taken.
    int Chave;
  } Casos[] = {{"12", 5}, {"10", 1}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Digitado);
    Vinculado.Edit();
    ComFormAberto(Form, [&] { DigitaESai(C.Digitado); });
    EXPECT_EQ(Vinculado.FieldByName("FK_Marcas").AsInteger(), C.Chave);
    const std::vector<TAcessoLookup> Acessos = Gravado.Pedido().Acessos;
    ASSERT_EQ(Acessos.size(), 2u);
    EXPECT_EQ(Acessos[0].Coluna, "DESCRICAO");
    EXPECT_EQ(Acessos[1].Coluna, "CODIGO");
    Vinculado.Post();
  }
  EXPECT_TRUE(Roteiro.Textos().empty());
}

// Without a named lookup nor a CDSExplicito the combo reads nothing: a typed
// code finds no record and no request reaches the server.
TEST_F(LookupServidor, SemLookupNemCDSExplicitoNadaLe) {
  Lookup->AtribuiLookup("");
  Vincula();
  Vinculado.Edit();
  ComFormAberto(Form, [&] {
    DigitaESai("12");
    EXPECT_EQ(Form.ControleFocado(), Lookup->Edit());
  });
  // Pedidos covers every kind of call, so the refusal came without any contact with the server
  // through this interface.
  EXPECT_EQ(Gravado.Pedidos, 0);
  EXPECT_TRUE(Vinculado.FieldByName("FK_Marcas").IsNull());
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Valor inválido para o campo."});
}

// Memorised, the rows of the bound dataset read each brand once, and each
// shows its own, walked again asking the server nothing; off, the reads are
// forgotten and what changed is seen.
TEST_F(LookupServidor, LeiturasPorChaveMemorizadasUmaVezCada) {
  Vincula();
  Vinculado.First();
  // Removes the fixture's record with the null key, leaving only the six rows added next.
  Vinculado.Delete();
  // Each brand comes twice but not in neighbouring rows. Remembering just the last read would
  // still need 6 reads; remembering each key needs 3.
  for (const int Marca : {3, 1, 2, 1, 3, 2}) {
    Vinculado.Append();
    Vinculado.FieldByName("FK_Marcas").SetAsInteger(Marca);
    Vinculado.Post();
  }
  const std::map<int, std::string> Descricoes{{1, "NIKE"}, {2, "D'ÁVILA"}, {3, "ADIDAS"}};
  // The brands read by key while the rows are walked, and each row's shown.
  const auto Percorre = [&](const std::map<int, std::string>& Esperadas) {
    const size_t Antes = Gravado.Leituras.size();
    for (Vinculado.First(); !Vinculado.Eof(); Vinculado.Next()) {
      const int Marca = Vinculado.FieldByName("FK_Marcas").AsInteger();
      SCOPED_TRACE(Marca);
      EXPECT_EQ(Lookup->LeText(), std::to_string(Marca == 1 ? 10 : Marca == 2 ? 12 : 30));
      EXPECT_EQ(Descricao->Text(), Esperadas.at(Marca));
    }
    int PorChave = 0;
    // Counts only the reads by key made since the walk began; reads in other modes add 0.
    for (size_t I = Antes; I < Gravado.Leituras.size(); ++I)
      PorChave += DecodificaPedidoLookup(Gravado.Leituras[I].Comando).Modo == TModoLookup::Chave;
    return PorChave;
  };
  Lookup->MemorizaLeiturasPorChave(true);
  EXPECT_EQ(Percorre(Descricoes), 3);
  const int Pedidos = Gravado.Pedidos;
  EXPECT_EQ(Percorre(Descricoes), 0);
  // Compares the total of requests too, since a walk could have no read by key and still ask the
  // server something else.
  EXPECT_EQ(Gravado.Pedidos, Pedidos);
  {
    TBancoTeste B(Servidor.Arquivo());
    Executa(B.Banco, {"update MARCAS set DESCRICAO = 'NIKE BRASIL' where PK = 1"});
  }
  Lookup->MemorizaLeiturasPorChave(false);
  std::map<int, std::string> Novas = Descricoes;
  Novas[1] = "NIKE BRASIL";
  // Turning the memory off discards what it held, so the new name appears and each of the six rows
  // reads its brand again.
  EXPECT_EQ(Percorre(Novas), 6);
}
