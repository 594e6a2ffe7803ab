// The six code-and-description registrations driven through their record
// toolbar by component names, over a real database.
#include <gtest/gtest.h>

#include <memory>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/DMKovraLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Drives registration screens with no window and checks both sides of each step: what the toolbar
// and fields show, and what the database holds. Abre builds a screen from its class name, Clica
// presses a button by component name and Campo writes the current record's fields. Results are
// then read back with SQL through Sessao, while Roteiro supplies the answers to questions and
// keeps the messages shown. An answer or a window handler has to be set before the click or call
// that needs it, since that call runs the dialog to its end.
class Cadastros : public ::testing::Test {
protected:
  // The screen as its open routine leaves it, shown.
  std::unique_ptr<TTelaGenerica> Abre(const std::string& Classe, int Chave = 0) {
    // The caller owns the screen. Held in a local, it is destroyed at the end of its scope, before
    // the fixture's session that it works over. A failure to open is recorded by EXPECT, and the
    // test still goes on with the screen.
    auto Tela = std::make_unique<TTelaGenerica>(nullptr, TelaDaClasse(Classe));
    EXPECT_TRUE(Tela->Abre(Chave));
    Tela->Show();
    return Tela;
  }
  // The ASSERT macros leave only this function, which must therefore return void; the calling test
  // carries on after a failed click. Checking Enabled makes a click on a greyed button a failure
  // that names the button.
  static void Clica(TTelaGenerica& Tela, const std::string& Botao) {
    auto* B = Driver::Procura<TCustomButton>(Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    ASSERT_TRUE(B->Enabled()) << Botao;
    B->Click();
  }
  static TField& Campo(TTelaGenerica& Tela, const std::string& Nome) { return Tela.DataSet().FieldByName(Nome); }

  // Declared first, so the session exists before the driver and the script and is destroyed after
  // them.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// One script runs on nine screens: insert codes 3 and 7, cancel a third insert, navigate, change
// row 7 and delete it. A new screen of this kind needs just a row in the table, with Outros
// holding its further fields.
TEST_F(Cadastros, IncluiAlteraGravaExcluiENavegaPelaBarra) {
  const struct {
    const char* Classe;
    const char* Tabela;
    const char* Codigo;
    const char* Descricao;
    std::vector<std::pair<const char*, const char*>> Outros;
  } Casos[] = {
      {"TCadGrupoEntidades", "GRUPOENTIDADES", "CODIGOGRUPO", "DESCRICAO", {}},
      {"TCadTipoContato", "TIPOCONTATOS", "CODIGO", "DESCRICAO", {}},
      {"TCadRegiao", "REGIAO", "CODREGIAO", "DESCRICAO", {{"OBSERVACAO", "Zona norte"}}},
      {"TCadFormaConhecimento", "FORMACONHECIMENTO", "CODIGO", "DESCRICAO", {}},
      {"TCadIntegradorMarketplace", "INTEGRADORMARKETPLACE", "CODIGO", "DESCRICAO",
       {{"CNPJ", "11.222.333/0001-81"}, {"IDENTIFICADOR", "loja-1"}}},
      {"TCadSindicatos", "SINDICATOS", "CODIGO", "DESCRICAO", {{"SIGLA", "SIND"}}},
      {"TCadHorarios", "HORARIOS", "CODIGO", "DESCRICAO", {}},
      {"TCadQualificacaoProfissonal", "QUALIFICACAOPROFISSIONAL", "CODIGO", "DESCRICAO", {}},
      {"TCadBeneficios", "BENEFICIOS", "CODIGO", "DESCRICAO", {{"OBSERVACAO", "Desconto em folha."}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Classe);
    // Roteiro keeps its messages across the cases of the loop, so the count taken here marks where
    // this case's own messages begin.
    const size_t Mensagens = Roteiro.Textos().size();
    auto Tela = Abre(C.Classe);
    const std::string Tabela = C.Tabela;
    for (const char* Codigo : {"3", "7"}) {
      // Saving an insert starts the next one.
      if (Tela->Barra().Modo() != 1) Clica(*Tela, "BtnInclue");
      Campo(*Tela, C.Codigo).SetAsString(Codigo);
      Campo(*Tela, C.Descricao).SetAsString(std::string("NOVO ") + Codigo);
      for (const auto& [Nome, Texto] : C.Outros) Campo(*Tela, Nome).SetAsString(Texto);
      Clica(*Tela, "BtnGrava");
    }
    // Mode 1 is inserting. Saving code 7 has already opened a third, empty insert, which has to be
    // cancelled before the navigation below.
    EXPECT_EQ(Tela->Barra().Modo(), 1);
    // Queued before the click, because BtnCancela asks its question while the click is still
    // running.
    Roteiro.Responde("Sim");
    Clica(*Tela, "BtnCancela");
    // Two rows, codes 3 and 7, show that the cancelled third insert stored nothing.
    EXPECT_EQ(Sessao.Valor("select count(*) from " + Tabela), "2");
    EXPECT_EQ(Sessao.Valor("select DESCRICAO from " + Tabela + " where " + C.Codigo + " = 7"), "NOVO 7");
    // Further fields must come back exactly as typed, so the CNPJ is expected with its dots, slash
    // and dash.
    for (const auto& [Nome, Texto] : C.Outros)
      EXPECT_EQ(Sessao.Valor(std::string("select ") + Nome + " from " + Tabela + " where " + C.Codigo + " = 7"), Texto);

    Clica(*Tela, "BtnPrimeiro");
    EXPECT_EQ(Campo(*Tela, C.Codigo).AsInteger(), 3);
    Clica(*Tela, "BtnUltimo");
    EXPECT_EQ(Campo(*Tela, C.Codigo).AsInteger(), 7);

    // BtnUltimo left the record of code 7 current, so the change and the later deletion both act
    // on that row.
    Clica(*Tela, "BtnAltera");
    Campo(*Tela, C.Descricao).SetAsString("ALTERADO");
    Clica(*Tela, "BtnGrava");
    // Saving a change goes back to mode 0, browsing, whereas saving an insert stays in mode 1.
    EXPECT_EQ(Tela->Barra().Modo(), 0);
    EXPECT_EQ(Sessao.Valor("select DESCRICAO from " + Tabela + " where " + C.Codigo + " = 7"), "ALTERADO");

    Roteiro.Responde("Sim");
    Clica(*Tela, "BtnExclue");
    EXPECT_EQ(Sessao.Valor("select count(*) from " + Tabela + " where " + C.Codigo + " = 7"), "0");
    // With row 7 gone, the screen stands on the remaining record, code 3.
    EXPECT_EQ(Campo(*Tela, C.Codigo).AsInteger(), 3);
    const std::vector<std::string> Textos = Roteiro.Textos();
    // The slice from Mensagens on must hold exactly the two questions, in order, so a message
    // shown by any save or navigation of this case also fails here.
    EXPECT_EQ(std::vector<std::string>(Textos.begin() + static_cast<long>(Mensagens), Textos.end()),
              (std::vector<std::string>{"Deseja Cancelar a Operação ?", "Confirma Exclusão"}));
  }
}

TEST_F(Cadastros, CodigoDaRegiaoConferidoSemBrancosNoGrupo) {
  // Company 1 belongs to group 1. Code 12 is held by that group, code 15 by the company itself and
  // code 14 by group 2, so the three owners can be told apart by code.
  Sessao.Executa({
      "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'Filial', 1)",
      "insert into GRUPOEMPRESAS (PK, CODIGO, DESCRICAO) values (2, 2, 'Outro grupo')",
      "insert into REGIAO (PK, FK_GRUPOEMPRESAS, CODREGIAO, DESCRICAO) values (901, 1, 12, 'DO GRUPO')",
      "insert into REGIAO (PK, FK_EMPRESAS, CODREGIAO, DESCRICAO) values (902, 1, 15, 'DA EMPRESA')",
      "insert into REGIAO (PK, FK_GRUPOEMPRESAS, CODREGIAO, DESCRICAO) values (903, 2, 14, 'DE OUTRO GRUPO')",
  });
  // " 12 " trims to 12 and meets row 901, and "15" meets row 902, so both are refused. " 14" meets
  // just row 903 of the other group and "13 " meets nothing, so both are stored.
  const struct {
    const char* Digitado;
    bool Recusado;
  } Casos[] = {{" 12 ", true}, {"15", true}, {" 14", false}, {"13 ", false}};
  auto Tela = Abre("TCadRegiao");
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Digitado);
    // A refused save leaves the insert open, and the next case types over the same record.
    // BtnInclue is pressed only when no insert is under way.
    if (Tela->Barra().Modo() != 1) Clica(*Tela, "BtnInclue");
    Campo(*Tela, "CODREGIAO").SetAsString(C.Digitado);
    Campo(*Tela, "DESCRICAO").SetAsString("NOVA");
    const size_t Antes = Roteiro.Textos().size();
    Clica(*Tela, "BtnGrava");
    // The trimmed code goes unquoted into the SQL below, where it is compared as a number.
    const std::string Codigo = Utf8::Apara(C.Digitado);
    // Filtering by 'NOVA' leaves out the rows inserted by the test, which already hold codes 12,
    // 14 and 15.
    EXPECT_EQ(Sessao.Valor("select count(*) from REGIAO where DESCRICAO = 'NOVA' and CODREGIAO = " + Codigo),
              C.Recusado ? "0" : "1");
    if (C.Recusado) {
      // ASSERT stops the test here when no message came, since the next line reads the last one.
      ASSERT_EQ(Roteiro.Textos().size(), Antes + 1);
      EXPECT_EQ(Roteiro.Textos().back(), "Código já existe");
      // After the refusal the focus is on the code's control, ready for another code.
      EXPECT_EQ(Tela->ActiveControl(), Tela->ControleDoCampo("CODREGIAO"));
    } else {
      EXPECT_EQ(Roteiro.Textos().size(), Antes);
      // A new region takes the group's key.
      EXPECT_EQ(Sessao.Valor("select coalesce(FK_EMPRESAS, 0) || '/' || FK_GRUPOEMPRESAS from REGIAO where CODREGIAO = " +
                      Codigo + " and DESCRICAO = 'NOVA'"),
                "0/1");
    }
  }
}

TEST_F(Cadastros, IntegradorSoDaEmpresaComCodigoUnicoEntreTodas) {
  // Code 5 belongs to company 2 and code 8 to company 1, the session's own. The screen may list
  // just the second, yet both must block a new row.
  Sessao.Executa({
      "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'Filial', 1)",
      "insert into INTEGRADORMARKETPLACE (PK, FK_EMPRESAS, CODIGO, DESCRICAO, CNPJ, IDENTIFICADOR, PLATAFORMAPROPRIA)"
      " values (901, 2, 5, 'DA FILIAL', '11.222.333/0001-81', 'filial', 'N')",
      "insert into INTEGRADORMARKETPLACE (PK, FK_EMPRESAS, CODIGO, DESCRICAO, CNPJ, IDENTIFICADOR, PLATAFORMAPROPRIA)"
      " values (902, 1, 8, 'DA MATRIZ', '11.222.333/0001-81', 'matriz', 'S')",
  });
  auto Tela = Abre("TCadIntegradorMarketplace");
  // The search list is loaded explicitly before being counted. One record, code 8, shows that the
  // other company's row is left out.
  Tela->Barra().CarregaListaPesquisa();
  TKvClientDataSet& Lista = Tela->Barra().ListaPesquisa();
  ASSERT_EQ(Lista.RecordCount(), 1);
  EXPECT_EQ(Campo(*Tela, "CODIGO").AsInteger(), 8);

  // Code 5 is refused because of the other company's row and code 8 because of the company's own.
  // Code 6 is free: it fails with the wrong check digits 82 and passes with 81, although both
  // existing rows carry that same CNPJ, so a repeated CNPJ is accepted. The accepted case has to
  // stay last, because the count of 'NOVO' rows below is not filtered by code.
  const struct {
    int Codigo;
    const char* Cnpj;
    bool Recusado;
  } Casos[] = {{5, "11.222.333/0001-81", true},
               {8, "11.222.333/0001-81", true},
               {6, "11.222.333/0001-82", true},  // the CNPJ's check digit
               {6, "11.222.333/0001-81", false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Codigo) + " " + C.Cnpj);
    if (Tela->Barra().Modo() != 1) Clica(*Tela, "BtnInclue");
    // The insert proposes "N" by itself, even though the company's existing row holds 'S'.
    EXPECT_EQ(Campo(*Tela, "PLATAFORMAPROPRIA").AsString(), "N");
    Campo(*Tela, "CODIGO").SetAsInteger(C.Codigo);
    Campo(*Tela, "DESCRICAO").SetAsString("NOVO");
    Campo(*Tela, "CNPJ").SetAsString(C.Cnpj);
    Campo(*Tela, "IDENTIFICADOR").SetAsString("novo");
    const size_t Antes = Roteiro.Textos().size();
    Clica(*Tela, "BtnGrava");
    EXPECT_EQ(Roteiro.Textos().size(), Antes + (C.Recusado ? 1 : 0));
    EXPECT_EQ(Sessao.Valor("select count(*) from INTEGRADORMARKETPLACE where DESCRICAO = 'NOVO'"), C.Recusado ? "0" : "1");
  }
  EXPECT_EQ(Sessao.Valor("select FK_EMPRESAS || PLATAFORMAPROPRIA from INTEGRADORMARKETPLACE where CODIGO = 6"), "1N");
}

TEST_F(Cadastros, PaisSoMudaOCodigoBarueri) {
  // The table is emptied first, so that the two countries inserted here are its whole content and
  // the final count of 2 is exact.
  Sessao.Executa({"delete from PAISES", "insert into PAISES (PK, CODIGOBACEN, NOME) values (1, 1058, 'BRASIL')",
                  "insert into PAISES (PK, CODIGOBACEN, NOME) values (2, 6939, 'ZIMBABUE')"});
  // Opened directly on key 2, ZIMBABUE, the row that the rest of the test changes.
  auto Tela = Abre("TCadPaises", 2);
  EXPECT_EQ(Driver::Procura(*Tela, "BtnInclue"), nullptr);
  EXPECT_EQ(Driver::Procura(*Tela, "BtnExclue"), nullptr);
  for (const char Tecla : {'I', 'E'}) Driver::Pressiona(Tecla, ssAlt);
  EXPECT_EQ(Tela->Barra().Modo(), 0);

  auto* Lista = Driver::Procura<TKvDbComboBox>(*Tela, "DBCBCodigoBarueri");
  ASSERT_NE(Lista, nullptr);
  // The list runs from 001 to 242. An entry shows its code and name, as in "001 - BRASIL", or the
  // code alone, as "002" does.
  ASSERT_EQ(Lista->Items().size(), 242u);
  EXPECT_EQ(Lista->Items().front(), "001 - BRASIL");
  EXPECT_EQ(Lista->Items()[1], "002");
  EXPECT_EQ(Lista->Items().back(), "242 - ZIMBABUE");

  Clica(*Tela, "BtnAltera");
  // Read after BtnAltera, so a disabled control here means that its field stays locked even while
  // the record is being changed.
  const struct {
    const char* Campo;
    bool Editavel;
  } Casos[] = {{"CODIGOBACEN", false}, {"NOME", false}, {"CODIGOBARUERI", true}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Campo);
    EXPECT_EQ(Tela->ControleDoCampo(C.Campo)->Enabled(), C.Editavel);
  }
  Lista->AtribuiText("242");
  Clica(*Tela, "BtnGrava");
  // The bare code 242 is stored, not the text of the list entry, and the two locked fields keep
  // their values.
  EXPECT_EQ(Sessao.Valor("select CODIGOBARUERI || '/' || CODIGOBACEN || '/' || NOME from PAISES where PK = 2"),
            "242/6939/ZIMBABUE");
  // Still two rows: the save updated ZIMBABUE and inserted nothing.
  EXPECT_EQ(Sessao.Valor("select count(*) from PAISES"), "2");
}

TEST_F(Cadastros, NovoGrupoDeEntidadesUsaClientesEFornecedores) {
  auto Tela = Abre("TCadGrupoEntidades");
  Clica(*Tela, "BtnInclue");
  // Both flags are read before anything is typed, so "S" comes from the new record's defaults. The
  // query at the end checks that they reach the table, along with group 1.
  EXPECT_EQ(Campo(*Tela, "UTILIZACLIENTES").AsString(), "S");
  EXPECT_EQ(Campo(*Tela, "UTILIZAFORNECEDORES").AsString(), "S");
  Campo(*Tela, "CODIGOGRUPO").SetAsInteger(1);
  Campo(*Tela, "DESCRICAO").SetAsString("ATACADO");
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Sessao.Valor("select UTILIZACLIENTES || UTILIZAFORNECEDORES || FK_GRUPOEMPRESAS from GRUPOENTIDADES"), "SS1");
}

// The human-resources tables: a code used by any row of the table refused,
// a new row keyed by the table's generator; a new benefit discounts nothing
// per dependant.
TEST_F(Cadastros, TabelasDeRecursosHumanosCodigoUnicoEChaveDoGerador) {
  const struct {
    const char* Classe;
    const char* Tabela;
    std::vector<std::pair<const char*, const char*>> Outros;
  } Casos[] = {
      {"TCadSindicatos", "SINDICATOS", {{"SIGLA", "SIND"}}},
      {"TCadHorarios", "HORARIOS", {}},
      {"TCadQualificacaoProfissonal", "QUALIFICACAOPROFISSIONAL", {}},
      {"TCadBeneficios", "BENEFICIOS", {}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Classe);
    const std::string Tabela = C.Tabela;
    // The existing row has key 900 and the generator restarts at 40. A key drawn from the
    // generator is thus near 40, while one counted from the table's highest key would be 901.
    Sessao.Executa({"insert into " + Tabela + " (PK, CODIGO, DESCRICAO) values (900, 5, 'EXISTENTE')",
                    "alter sequence G_" + Tabela + " restart with 40"});
    auto Tela = Abre(C.Classe);
    const size_t Antes = Roteiro.Textos().size();
    // Code 5 meets the existing row and is refused; 6 is then typed over the insert still open and
    // is stored.
    for (const char* Codigo : {"5", "6"}) {
      if (Tela->Barra().Modo() != 1) Clica(*Tela, "BtnInclue");
      Campo(*Tela, "CODIGO").SetAsString(Codigo);
      Campo(*Tela, "DESCRICAO").SetAsString("NOVA");
      for (const auto& [Nome, Texto] : C.Outros) Campo(*Tela, Nome).SetAsString(Texto);
      Clica(*Tela, "BtnGrava");
    }
    // Copied before the cancel below, so that its question does not enter the comparison and the
    // refusal of code 5 stands as the one message.
    const std::vector<std::string> Textos = Roteiro.Textos();
    EXPECT_EQ(std::vector<std::string>(Textos.begin() + static_cast<long>(Antes), Textos.end()),
              std::vector<std::string>{"Código já existe"});
    Roteiro.Responde("Sim");
    Clica(*Tela, "BtnCancela");
    // The inner query orders by key before the rows are joined into one text: the new row 41 with
    // code 6, then the old row 900 with code 5.
    EXPECT_EQ(Sessao.Valor("select list(PK || ':' || CODIGO, ' ') from (select * from " + Tabela + " order by PK)"),
              "41:6 900:5");
  }
  EXPECT_EQ(Sessao.Valor("select DESCONTADEPENDENTE from BENEFICIOS where PK = 41"), "N");
}

TEST_F(Cadastros, RotinaAbreNaChaveEDevolveAEscolhida) {
  Sessao.Executa({"insert into TIPOCONTATOS (PK, CODIGO, DESCRICAO) values (901, 1, 'TELEFONE')",
                  "insert into TIPOCONTATOS (PK, CODIGO, DESCRICAO) values (902, 2, 'EMAIL')"});
  // Opening on 901 and choosing returns 901. Key 0 names no record, and the one the screen then
  // stands on is 902. Closing without choosing returns 0, even when a key was given.
  const struct {
    int Chave;
    bool Escolhe;
    int Devolvida;
  } Casos[] = {{901, true, 901}, {0, true, 902}, {901, false, 0}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Chave) + (C.Escolhe ? " escolhe" : " fecha"));
    // Set before the routine is called, because the call returns only once the form has closed.
    // Capturing C by reference holds, as the handler runs within this same pass of the loop.
    Janelas.QuandoAbrir([&C](TCustomForm& Form) {
      if (C.Escolhe) Driver::Procura<TCustomButton>(Form, "BtnRetornaRegistro")->Click();
      else Form.Close();
    });
    EXPECT_EQ(AbreRotinaPorNome("AbreCadTipoContato", nullptr, {C.Chave}), C.Devolvida);
  }
}

TEST_F(Cadastros, BotaoDeImpressaoAbreASelecao) {
  const struct {
    const char* Classe;
    const char* Selecao;
  } Casos[] = {{"TCadRegiao", "TSelRelatorioRegiao"}, {"TCadGrupoEntidades", "TSelRelatorioGrupoEntidades"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Classe);
    auto Tela = Abre(C.Classe);
    // The selection window is cancelled as soon as it opens; otherwise the click on BtnImprime
    // would wait for it.
    Janelas.QuandoAbrir([](TCustomForm& F) { F.SetModalResult(mrCancel); });
    Clica(*Tela, "BtnImprime");
    EXPECT_TRUE(Roteiro.Textos().empty());
    ASSERT_FALSE(Janelas.Mostrados().empty());
    // Mostrados keeps the windows of earlier cases too, so the latest entry is the one compared.
    EXPECT_EQ(Janelas.Mostrados().back().Classe, C.Selecao);
  }
}

// The same screen with the server over TCP.
TEST(CadastrosPeloServidor, RegiaoIncluidaERecusadaPeloServidorReal) {
  TSessaoTelas Sessao("COMUM", TTransporte::Tcp);
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  // Stops the test unless the session really goes over TCP, since a local session would prove
  // nothing about the server.
  ASSERT_TRUE(Sessao.PorTcp());
  TTelaGenerica Tela(nullptr, TelaDaClasse("TCadRegiao"));
  ASSERT_TRUE(Tela.Abre(0));
  Tela.Show();
  // Both passes use code 21. The first is stored; the second, typed into the insert that the save
  // opened, is refused, which leaves the single row PRIMEIRA and one message.
  for (const char* Descricao : {"PRIMEIRA", "REPETIDA"}) {
    if (Tela.Barra().Modo() != 1) Tela.Barra().BotaoInclue()->Click();
    Tela.DataSet().FieldByName("CODREGIAO").SetAsInteger(21);
    Tela.DataSet().FieldByName("DESCRICAO").SetAsString(Descricao);
    Tela.Barra().BotaoGrava()->Click();
  }
  EXPECT_EQ(Sessao.Linhas("select DESCRICAO, FK_GRUPOEMPRESAS from REGIAO"), (TLinhas{{"PRIMEIRA", "1"}}));
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Código já existe"});
}

TEST(CadastrosSemDireito, AutorizacaoCanceladaNaoAbreNemLe) {
  TSessaoTelas Sessao("SEMACESSO", TTransporte::Local);
  // The stock entry by reference asks for the right only with a default unit.
  Sessao.Executa(
      {"insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO)"
       " values (940, 1, 'UNP', 'UNIDADE PADRAO')",
       "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, FK_UNIDADEMEDIDADEFAULT) values (1, 1, 940)"
       " matching (FK_EMPRESAS)"});
  // The rental billing asks for the right only with its series, operation and service.
  Sessao.Executa(
      {"insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA) values (960, 1, 960)",
       "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS) values (960, 960, 'LOCACAO', 'S', 1)",
       "insert into PRODUTOS (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO) values (960, 1, 1, 'LOC',"
       " 'LOCACAO')",
       "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (960, 960, 'LOC', 'LOCACAO')",
       "update CONFIGURACAOLOJA set FK_SERIENOTALOCACAO = 960, FK_OPNOTAFISCALLOCACAO = 960,"
       " FK_GRADEPRODUTOLOCACAO = 960 where FK_EMPRESAS = 1"});
  // The settings were changed directly by SQL, so they are reloaded before the screens are opened.
  RecarregaConfiguracaoLoja();
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  // The loop takes the screens from their definitions, so a newly defined one is tested without a
  // change here. If it asks for the right only under certain settings, it needs rows like those
  // above.
  for (const DefinicaoTela* T : TelasDasAreas()) {
    SCOPED_TRACE(T->Classe);
    // Counted for each screen, so that exactly one new window is allowed: the screen itself
    // appearing beside the dialog would make two.
    const size_t Antes = Janelas.Mostrados().size();
    AbreRotina(T->Rotina, nullptr, {0});
    // The no-right dialog alone, left without a consent.
    ASSERT_EQ(Janelas.Mostrados().size(), Antes + 1);
    EXPECT_EQ(Janelas.Mostrados().back().Classe, "TLibMsgErroDireito");
    // Requests are texts made of an operation and its target. None may open the screen's module or
    // fetch records from its provider, so a refused user causes no read of the screen's data.
    for (const std::string& Pedido : Sessao.Pedidos()) {
      // The library module also answers the rights themselves.
      if (T->Modulo != "DMLib") {
        EXPECT_NE(Pedido, "AbreModulo " + T->Modulo);
      }
      EXPECT_NE(Pedido, "GetRecords " + T->Provedor);
    }
  }
  // What was read: the user's rights.
  EXPECT_FALSE(Sessao.Pedidos().empty());
}

}  // namespace
