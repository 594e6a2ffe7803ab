// The document templates over a real database: the formulas' check when
// the text is left, the styles kept through the mark-up, the colouring as
// the text is typed, and the transfer text between two databases.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "Lib/controls/CLibRichEdit.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/printing/LibSalvaArquivo.h"
#include "forms/cadastros/CadConfiguracaoDocumentosRegras.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Every test that edits a template needs this row, since Inclui links the new template to key 5.
// Its query yields the columns CODIGO and, through the alias, NOMECLIENTE; a formula naming
// another column, such as VALOR, is an error.
const char* const Selecao =
    "insert into SELECTSRELATORIOS (PK, CODIGO, DESCRICAO, TEXTOSQL) values (5, 1, 'CLIENTES',"
    " 'select E.Codigo, E.RazaoSocial as NomeCliente from Entidades E')";

// The session is not a member: each test declares its own before the screen, so the screen is
// destroyed first, and the export test can use two databases one after the other.
class ConfiguracaoDocumentos : public ::testing::Test {
protected:
  // The screen is made by class name, as the registry knows it, and belongs to the caller. The
  // checks are EXPECT because an ASSERT cannot be used in a function that returns a value.
  std::unique_ptr<TTelaGenerica> Abre(int Chave = 0) {
    std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse("TCadConfiguracaoDocumentos").Fabrica(nullptr));
    EXPECT_TRUE(Tela->Abre(Chave));
    Tela->Show();
    return Tela;
  }
  static TKvRichEdit& Editor(TTelaGenerica& Tela) { return *Driver::Procura<TKvRichEdit>(Tela, "REDTextoDocumento"); }
  // A missing control ends only this helper, not the test that called it; the name in the message
  // tells which click was lost.
  static void Clica(TTelaGenerica& Tela, const std::string& Nome) {
    auto* C = Driver::Procura<TControl>(Tela, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    Driver::Clica(*C);
  }
  // The fields are written through the data set rather than typed. The record is left unsaved, so
  // a caller has to end with BtnGrava or BtnCancela.
  void Inclui(TTelaGenerica& Tela, const std::string& Codigo) {
    Clica(Tela, "BtnInclue");
    Tela.DataSet().FieldByName("CODIGO").SetAsString(Codigo);
    Tela.DataSet().FieldByName("DESCRICAO").SetAsString("CARTA " + Codigo);
    Tela.DataSet().FieldByName("FK_SELECTSRELATORIOS").SetAsInteger(5);
  }
  // Gives one letter per character of the text, 'A' for the formula colour and '.' for others, so
  // colours compare as a string: "a [[X]]" coloured would read "..AAAAA".
  std::string Cores(TKvRichEdit& E) {
    std::string Texto;
    for (const TAtributosTexto& A : E.Atributos()) Texto += A.Color == clBlue ? 'A' : '.';
    return Texto;
  }

  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// Leaving the text checks each formula against the selection's columns;
// the caret lands on the faulty one's "[[" and the text keeps the focus.
TEST_F(ConfiguracaoDocumentos, FormulasConferidasAoSairDoTexto) {
  TSessaoTelas Sessao;
  Sessao.Executa({Selecao});
  const struct {
    const char* Texto;
    std::vector<std::string> Mensagens;
    // Zero-based position in characters, not bytes: in "Olá [[]] fim" the brackets stand at 4
    // although "á" takes two bytes in UTF-8. A line break counts as two, so the third case gives 4
    // + 15 + 2 = 21. -1 means that the text passes.
    int Caret;
  } Casos[] = {
      {"Olá [[]] fim", {"Macro vazia.", "Erro na expressão."}, 4},
      {"A [[CODIGO]] e [[VALOR]]", {"Erro na expressão."}, 15},
      {"Sr. [[nomecliente]]\r\n[[CODIGO", {"Erro na expressão."}, 21},
      {"[[NomeCliente + \" \" + Codigo]] e [[CODIGO]]", {}, -1},
      {"Sem fórmulas", {}, -1},
  };
  auto Tela = Abre();
  Inclui(*Tela, "1");
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    TKvRichEdit& E = Editor(*Tela);
    // The text must hold the focus before it can be left; after a case that passes, the focus is
    // on the description.
    Driver::Clica(E);
    E.SetText(C.Texto);
    E.SetSelStart(0);
    // The script keeps the messages of the earlier cases too, so only those added from this point
    // on belong to this case.
    const size_t Antes = Roteiro.Textos().size();
    Clica(*Tela, "DBEDDescricao");
    const std::vector<std::string> Textos = Roteiro.Textos();
    EXPECT_EQ(std::vector<std::string>(Textos.begin() + static_cast<long>(Antes), Textos.end()), C.Mensagens);
    // A text that passes lets the focus go, and there is then no caret position to compare.
    if (C.Caret < 0) {
      EXPECT_NE(Tela->ActiveControl(), &E);
      continue;
    }
    EXPECT_EQ(Tela->ActiveControl(), &E);
    EXPECT_EQ(E.SelStart(), C.Caret);
  }
  Editor(*Tela).SetText("");
  // The answer goes in before the click whose question it is for.
  Roteiro.Responde("Sim");
  Clica(*Tela, "BtnCancela");
}

// Bold typed while editing is stored as mark-up and comes back bold; the
// style buttons work only while editing; a new template is condensed at
// 6 lines per inch and saved as the system's.
TEST_F(ConfiguracaoDocumentos, NegritoGravadoEReaberto) {
  TSessaoTelas Sessao;
  Sessao.Executa({Selecao});
  {
    // The inner block destroys this screen before the second one opens, so the bold checked at the
    // end can only come from the stored mark-up.
    auto Tela = Abre();
    EXPECT_FALSE(Driver::Procura<TControl>(*Tela, "BtnNegrito")->Enabled());
    Inclui(*Tela, "7");
    EXPECT_TRUE(Driver::Procura<TControl>(*Tela, "BtnNegrito")->Enabled());
    Driver::Clica(Editor(*Tela));
    Driver::Digita("Caro ");
    // The text is not clicked again after the button, so the letters that follow reach it only if
    // it has the focus once more. The first click turns bold on for "cliente", the second turns it
    // off for the full stop.
    Clica(*Tela, "BtnNegrito");
    Driver::Digita("cliente");
    Clica(*Tela, "BtnNegrito");
    Driver::Digita(".");
    Clica(*Tela, "BtnGrava");
    Roteiro.Responde("Sim");
    // Saving can leave the screen in another insert; it is given up here so that the screen does
    // not close over a pending record.
    if (Tela->Barra().Modo() == 1) Clica(*Tela, "BtnCancela");
  }
  // The three columns after the slash were not set by the test: "SS6" reads as system flag S,
  // condensed S and 6 lines per inch.
  EXPECT_EQ(Sessao.Valor("select TEXTODOCUMENTO || '/' || FLAGSISTEMA || COMPACTADO || LINHASPORPOLEGADA"
                         " from CONFIGURACAODOCUMENTOS where CODIGO = 7"),
            "Caro <<b|cliente|b>>./SS6");
  // The test did not choose the key of the new row, so it is looked up by the code.
  auto Tela = Abre(std::stoi(Sessao.Valor("select PK from CONFIGURACAODOCUMENTOS where CODIGO = 7")));
  TKvRichEdit& E = Editor(*Tela);
  EXPECT_EQ(E.Text(), "Caro cliente.");
  std::string Negrito;
  // Style is a set of bits, hence the mask. "Caro " gives five dots, "cliente" seven N and the
  // full stop one dot: 13 characters, none of them from the marks.
  for (const TAtributosTexto& A : E.Atributos()) Negrito += A.Style & fsBold ? 'N' : '.';
  EXPECT_EQ(Negrito, ".....NNNNNNN.");
}

// A bracket typed recolours the formulas from the one before the caret;
// "(" and the other shifted keys do not.
TEST_F(ConfiguracaoDocumentos, FormulasColoridasAoDigitar) {
  TSessaoTelas Sessao;
  Sessao.Executa({Selecao});
  auto Tela = Abre();
  Inclui(*Tela, "2");
  TKvRichEdit& E = Editor(*Tela);
  Driver::Clica(E);
  // 15 characters: four before the formula, ten from "[[" to "]]" and the space after it. The
  // brackets take the colour too.
  Driver::Digita("Sr. [[CODIGO]] ");
  EXPECT_EQ(Cores(E), "....AAAAAAAAAA.");
  // Text put in by code presses no key, so this formula stays uncoloured until the next bracket is
  // typed.
  E.SetSelText("[[X]]");
  EXPECT_EQ(Cores(E), "....AAAAAAAAAA......");
  // These eight characters have the codes 0x21 to 0x28, which as virtual keys are Page Up, Page
  // Down, End, Home and the arrows. The text must take them as characters: it grows from 20 to 28,
  // with no colour changed.
  for (const char* Tecla : {"(", "&", "%", "'", "$", "#", "!", "\""}) Driver::Digita(Tecla);
  EXPECT_EQ(Cores(E), "....AAAAAAAAAA..............");
  // The bracket colours the "[[X]]" at positions 15 to 19, left plain until now. The lone "["
  // itself, the 29th character, opens no formula and stays plain.
  Driver::Digita("[");
  EXPECT_EQ(Cores(E), "....AAAAAAAAAA.AAAAA.........");
  E.SetText("");
  Roteiro.Responde("Sim");
  Clica(*Tela, "BtnCancela");
}

// The selection chosen while editing gives its description; Shift+Alt
// lists its columns sorted at the caret, Enter types the chosen one there
// in the formula's colour, Esc types nothing; browsing lists nothing.
TEST_F(ConfiguracaoDocumentos, ColunasDaSelecaoNoShiftAlt) {
  TSessaoTelas Sessao;
  Sessao.Executa({Selecao, "insert into SELECTSRELATORIOS (PK, CODIGO, DESCRICAO, TEXTOSQL) values (6, 2,"
                           " 'PRODUTOS', 'select P.Descricao, P.Codigo as Referencia, P.Unidade from Produtos P')"});
  auto Tela = Abre();
  Inclui(*Tela, "3");
  // The reference is kept across the change of key below, so the second check shows the same field
  // following the selection without being written.
  TField& Descricao = Tela->DataSet().FieldByName("DESCRICAOSELECT");
  EXPECT_EQ(Descricao.AsString(), "CLIENTES");
  Tela->DataSet().FieldByName("FK_SELECTSRELATORIOS").SetAsInteger(6);
  EXPECT_EQ(Descricao.AsString(), "PRODUTOS");
  TKvRichEdit& E = Editor(*Tela);
  Driver::Clica(E);
  // The cases build on one another: each types Antes at the caret left by the one before, and
  // Texto is the whole text afterwards. They cover either key pressed last, and Shift reported
  // with only Alt in the state.
  const struct {
    const char* Antes;
    uint16_t Tecla;
    TShiftState Estado;
    // The list opens on its first row each time: two Downs reach UNIDADE in the first case, while
    // Enter alone gives DESCRICAO in the third, not the column chosen earlier.
    std::vector<uint16_t> NaLista;
    const char* Texto;
  } Casos[] = {
      {"Item [[", Teclas::VK_MENU, ssShift | ssAlt, {Teclas::VK_DOWN, Teclas::VK_DOWN, Teclas::VK_RETURN},
       "Item [[UNIDADE"},
      {"]] [[", Teclas::VK_SHIFT, ssShift | ssAlt, {Teclas::VK_ESCAPE}, "Item [[UNIDADE]] [["},
      {"", Teclas::VK_SHIFT, ssAlt, {Teclas::VK_RETURN}, "Item [[UNIDADE]] [[DESCRICAO"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    // The third case types nothing, because the "[[" that Esc left behind is still waiting for a
    // column.
    Driver::Digita(C.Antes);
    Driver::Pressiona(C.Tecla, C.Estado);
    auto* Lista = Driver::Procura<TListBox>(*Tela, "LBCampos");
    ASSERT_NE(Lista, nullptr);
    // Fatal, since with no list open the keys below would go to the text and spoil the cases after
    // this one.
    ASSERT_TRUE(GetParentForm(Lista)->Visible());
    // The names come in capitals and in alphabetical order, not in the order of the query, and an
    // alias replaces its column: P.Codigo appears as REFERENCIA.
    EXPECT_EQ(Lista->Items(), (std::vector<std::string>{"DESCRICAO", "REFERENCIA", "UNIDADE"}));
    for (uint16_t Tecla : C.NaLista) Driver::Pressiona(Tecla);
    EXPECT_FALSE(GetParentForm(Lista)->Visible());
    EXPECT_EQ(E.Text(), C.Texto);
    // The focus has to be back in the text after both Enter and Esc; the next case types without
    // clicking it.
    EXPECT_EQ(Tela->ActiveControl(), &E);
  }
  // Closing the second formula gives 5 plain characters, 11 of "[[UNIDADE]]", one space and 13 of
  // "[[DESCRICAO]]".
  Driver::Digita("]]");
  EXPECT_EQ(Cores(E), ".....AAAAAAAAAAA.AAAAAAAAAAAAA");
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Sessao.Valor("select FK_SELECTSRELATORIOS || ':' || TEXTODOCUMENTO from CONFIGURACAODOCUMENTOS"
                         " where CODIGO = 3"),
            "6:Item [[UNIDADE]] [[DESCRICAO]]");
  if (Tela->Barra().Modo() != 0) {
    Roteiro.Responde("Sim");  // the next insert given up
    Clica(*Tela, "BtnCancela");
  }
  // The last check means something only while browsing, so the test stops here if an edit is still
  // open.
  ASSERT_EQ(Tela->DataSet().State(), TDataSetState::dsBrowse);
  Driver::Clica(E);
  Driver::Pressiona(Teclas::VK_MENU, ssShift | ssAlt);
  // The list exists from the cases above, so it is found and must merely stay hidden.
  EXPECT_FALSE(GetParentForm(Driver::Procura<TListBox>(*Tela, "LBCampos"))->Visible()) << "browsing";
}

// A template of several lines with bold runs exported from one database
// and imported into another comes back whole, with a new key and the
// file's code.
TEST_F(ConfiguracaoDocumentos, ExportadoEImportadoEmOutraBase) {
  // The process id keeps test processes running at the same time out of each other's folder.
  const std::filesystem::path Pasta = std::filesystem::temp_directory_path() / ("documentos-" + std::to_string(getpid()));
  std::filesystem::create_directories(Pasta);
  const std::string Arquivo = (Pasta / "carta.txt").string();
  // The text has what a line-based file could lose: an empty line, a bold run and an underline
  // nested in bold. It holds no single quote, so it can be joined into the SQL below as it is.
  const std::string Texto = "Prezado <<b|[[NOMECLIENTE]]|b>>,\r\n\r\nCódigo <<b|<<u|[[CODIGO]]|u>>|b>>\r\nFim";
  {
    TSessaoTelas Sessao;
    Sessao.Executa({Selecao, "insert into CONFIGURACAODOCUMENTOS (PK, CODIGO, DESCRICAO, FK_SELECTSRELATORIOS,"
                             " TEXTODOCUMENTO, LINHASPORPOLEGADA, COMPACTADO) values (3, 41, 'CARTA', 5, '" +
                                 Texto + "', 8, 'N')"});
    auto Tela = Abre(3);
    std::string Proposto;
    // The dialog runs inside the click on BtnExporta, so its handling is set up first. The
    // proposed name is noted before being replaced with the full path, and is compared once the
    // click returns.
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      auto& Dialogo = dynamic_cast<TLibSalvaArquivo&>(Form);
      Proposto = Dialogo.Caption() + " " + Dialogo.EDNome->Text();
      Dialogo.EDNome->SetText(Arquivo);
      Driver::Clica(*Dialogo.BtnSalvar);
    });
    Clica(*Tela, "BtnExporta");
    EXPECT_EQ(Proposto, "Exportar no arquivo: Configuração de Documentos 41.txt");
  }
  TSessaoTelas Sessao;
  // This row already has key 3, the key of the exported template. An import that kept the key
  // would collide with it or overwrite it.
  Sessao.Executa({Selecao, "insert into CONFIGURACAODOCUMENTOS (PK, CODIGO, DESCRICAO) values (3, 1, 'OUTRA')"});
  auto Tela = Abre(3);
  // The missing file comes first: it must give its message and add nothing, which the count of two
  // rows below confirms after the real import.
  const struct {
    std::string Arquivo;
    std::vector<std::string> Mensagens;
  } Casos[] = {{(Pasta / "nenhum.txt").string(), {(Pasta / "nenhum.txt").string() + " não existe."}},
               {Arquivo, {}}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Arquivo);
    Janelas.RespondeArquivo(C.Arquivo);
    const size_t Antes = Roteiro.Textos().size();
    Clica(*Tela, "BtnImporta");
    const TDriverSemJanela::TFormMostrado& Dialogo = Janelas.Mostrados().back();
    // Importing proposes the name without a code, while exporting added the code 41 of the record.
    EXPECT_EQ(Dialogo.Classe + " " + Dialogo.Caption + " " + Dialogo.Arquivo,
              "TOpenDialog Importar do arquivo: Configuração de Documentos");
    const std::vector<std::string> Textos = Roteiro.Textos();
    EXPECT_EQ(std::vector<std::string>(Textos.begin() + static_cast<long>(Antes), Textos.end()), C.Mensagens);
  }
  const std::string Novo = Sessao.Valor("select PK from CONFIGURACAODOCUMENTOS where CODIGO = 41");
  EXPECT_NE(Novo, "3");
  // Two rows show that the import added one and kept OUTRA. The joined value of the imported row
  // is 8 and N; a row with either column null is skipped by max.
  EXPECT_EQ(Sessao.Valor("select count(*) || ':' || max(LINHASPORPOLEGADA || COMPACTADO) from CONFIGURACAODOCUMENTOS"),
            "2:8N");
  EXPECT_EQ(Sessao.Valor("select TEXTODOCUMENTO from CONFIGURACAODOCUMENTOS where CODIGO = 41"), Texto);
  // The screen must move to the imported row by itself, as nothing here looks it up.
  EXPECT_EQ(Tela->DataSet().FieldByName("PK").AsString(), Novo);
  EXPECT_EQ(Editor(*Tela).Text(), "Prezado [[NOMECLIENTE]],\r\n\r\nCódigo [[CODIGO]]\r\nFim");
  std::filesystem::remove_all(Pasta);
}

// A text holding a line-break marker cannot be exported.
TEST(RegrasConfiguracaoDocumentos, MarcasDeQuebraReversiveis) {
  // The three kinds of line break are mixed so that each has to come back as itself, not as one
  // common kind.
  const std::string Texto = "a\r\nb\nc\rd";
  EXPECT_EQ(RegrasConfiguracaoDocumentos::MarcasParaQuebras(RegrasConfiguracaoDocumentos::QuebrasParaMarcas(Texto)),
            Texto);
  EXPECT_EQ(RegrasConfiguracaoDocumentos::QuebrasParaMarcas(Texto).find_first_of("\r\n"), std::string::npos);
  // A literal marker would become a real break on the way back, so the conversion throws instead
  // of changing the text.
  EXPECT_ANY_THROW(RegrasConfiguracaoDocumentos::QuebrasParaMarcas("x{{LF}}y"));
}

}  // namespace
