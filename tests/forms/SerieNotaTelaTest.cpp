// The invoice series' screen and its list, headless over a test server and
// driven by clicks and keys: a new series' defaults, the print form the
// models printed on forms require, the code within the company, the RPS
// start of the RPS model and what the list hands the report generator.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "forms/cadastros/SelecaoImpressaoCadastro.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Company 2 in the same group with a series of code 5; company 1's series 1
// of model "01" on print form 40; an RPS model "999".
class SerieNotaTela : public ::testing::Test {
protected:
  // Rows go in before the ones that point at them: form 40 before series 1, company 2 before its
  // series. The sequence restarts at 100 so that the keys it hands out stay clear of the fixed 1
  // and 2, and of the 3 the list test adds.
  void SetUp() override {
    Sessao.Executa({"update EMPRESAS set FK_GRUPOEMPRESAS = 1 where PK = 1",
                    "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'OUTRA', 1)",
                    "insert into MODELODOCUMENTOFISCAL (PK, CODIGO) values (99, '999')",
                    "insert into CONFIGURACAOFORMULARIOS (PK, FK_EMPRESAS, CODIGO, DESCRICAO, FK_FINALIDADEFORMULARIO,"
                    " GRAFICO) values (40, 1, 1, 'NOTA', 4, 'N')",
                    "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, DESCRICAO, FK_MODELODOCUMENTOFISCAL,"
                    " FK_CONFIGURACAOFORMULARIOS, SEQUENCIAL, ATIVO) values (1, 1, 1, 'FORMULARIO', 1, 40, 'N', 'S')",
                    "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, DESCRICAO, FK_MODELODOCUMENTOFISCAL,"
                    " SEQUENCIAL, ATIVO) values (2, 2, 5, 'DA OUTRA', 26, 'S', 'S')",
                    "alter sequence G_SERIENOTA restart with 100"});
  }
  // The screen is built by its class name through the registered factory and belongs to the
  // caller. The opening is checked with EXPECT, since gtest's ASSERT cannot be used in a function
  // that returns a value. Key 0 asks for no particular series, key 1 for the one on print form 40.
  std::unique_ptr<TTelaGenerica> Abre(int Chave = 0) {
    std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse("TCadSerieNota").Fabrica(nullptr));
    EXPECT_TRUE(Tela->Abre(Chave));
    Tela->Show();
    return Tela;
  }
  // A missing control ends this helper but not the test that called it, so the name is put in the
  // message to show where the clicks stopped.
  static void Clica(const TComponent& Form, const std::string& Nome) {
    auto* C = Driver::Procura<TControl>(Form, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    Driver::Clica(*C);
  }
  // A click on the control, its text selected, the text typed over it and Tab.
  static void Digita(TControl& Controle, const std::string& Texto) {
    // A lookup combo takes its text in an inner edit, so the click and the selection go to that
    // edit. Other controls receive them directly.
    auto* Lookup = dynamic_cast<TKvDbLookupComboBox*>(&Controle);
    TControl& Alvo = Lookup ? static_cast<TControl&>(*Lookup->Edit()) : Controle;
    Driver::Clica(Alvo);
    if (auto* Edit = dynamic_cast<TCustomEdit*>(&Alvo)) Edit->SelectAll();
    Driver::Digita(Texto);
    // Tests look at the field or at other controls' state right after this call, with no further
    // action, so the typed value has to be committed here by leaving the control.
    Driver::Pressiona(Teclas::VK_TAB);
  }
  // Finds the control by the dataset field it shows rather than by its component name, then types
  // as above.
  static void Digita(TTelaGenerica& Tela, const std::string& Campo, const std::string& Texto) {
    TWinControl* C = Tela.ControleDoCampo(Campo);
    ASSERT_NE(C, nullptr) << Campo;
    Digita(*C, Texto);
  }
  // For a lookup the inner edit decides, and a read-only one counts as disabled. Any other control
  // must also be a tab stop, so one that is enabled but skipped by Tab counts as disabled too.
  static bool Habilitado(TTelaGenerica& Tela, const std::string& Campo) {
    TWinControl* C = Tela.ControleDoCampo(Campo);
    if (auto* L = dynamic_cast<TKvDbLookupComboBox*>(C)) return L->Edit()->Enabled() && !L->Edit()->ReadOnly();
    return C->Enabled() && C->TabStop();
  }
  // A new series typed and saved; the messages shown meanwhile.
  std::vector<std::string> NovaSerie(TTelaGenerica& Tela, const std::string& Codigo, const std::string& Modelo) {
    // The script keeps the texts of the whole test, so the count taken here marks where this
    // call's own messages begin. With 2 texts before and 3 after, the result is the third alone.
    const size_t Antes = Roteiro.Textos().size();
    Clica(Tela, "BtnInclue");
    Digita(Tela, "CODSERIENOTA", Codigo);
    Digita(Tela, "DESCRICAO", "SERIE " + Codigo);
    // An empty model leaves the field untouched, which is how a test sees the model the screen
    // proposes.
    if (!Modelo.empty()) Digita(Tela, "FK_MODELODOCUMENTOFISCAL", Modelo);
    Clica(Tela, "BtnGrava");
    // The texts are held in one local vector so that both iterators below belong to the same
    // container.
    const std::vector<std::string> Todos = Roteiro.Textos();
    return {Todos.begin() + static_cast<std::ptrdiff_t>(Antes), Todos.end()};
  }
  // Looks in company 1 alone, so company 2's series of code 5 cannot answer for it. A saved series
  // reads like "1 26 S S", and no row reads "nenhuma".
  std::string Salva(const std::string& Codigo) {
    return Sessao.Valor("select FK_EMPRESAS || ' ' || FK_MODELODOCUMENTOFISCAL || ' ' || SEQUENCIAL || ' ' || ATIVO"
                        " from SERIENOTA where FK_EMPRESAS = 1 and CODSERIENOTA = " + Codigo);
  }

  // The session is declared first, so it is built before the drivers and destroyed after them. The
  // screens are locals of the tests and are gone before any of the three.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(SerieNotaTela, NovaSerieEhNFeSequencialAtiva) {
  auto Tela = Abre();
  EXPECT_TRUE(NovaSerie(*Tela, "5", "").empty());
  // Company 1, the model row of key 26, sequential and active: the last three were not typed and
  // come from the screen's defaults.
  EXPECT_EQ(Salva("5"), "1 26 S S");
}

TEST_F(SerieNotaTela, FormularioExigidoSoNosModelosImpressos) {
  // The cases share one database, so they use different codes. Otherwise the second would be
  // refused as a repeated code rather than for its print form.
  const struct {
    const char* Codigo;
    const char* Modelo;
    bool Aceito;
  } Casos[] = {{"6", "55", true}, {"7", "01", false}, {"8", "999", true}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Modelo);
    auto Tela = Abre();
    const std::vector<std::string> Mensagens = NovaSerie(*Tela, C.Codigo, C.Modelo);
    EXPECT_EQ(Mensagens.empty(), C.Aceito);
    if (!C.Aceito) {
      EXPECT_EQ(Mensagens, (std::vector<std::string>{"Configuração de formulário não definida."}));
      // The refusal leaves the insert open with what was typed, so the form can be filled in and
      // the same record saved again.
      EXPECT_TRUE(Tela->DataSet().EmEdicao());
      EXPECT_EQ(Salva(C.Codigo), "nenhuma");
      Digita(*Tela, "FK_CONFIGURACAOFORMULARIOS", "1");
      // The form is typed by its code, 1, while the field stores its key, 40.
      EXPECT_EQ(Tela->DataSet().FieldByName("FK_CONFIGURACAOFORMULARIOS").AsInteger(), 40);
      const size_t Antes = Roteiro.Textos().size();
      Clica(*Tela, "BtnGrava");
      EXPECT_EQ(Roteiro.Textos().size(), Antes);
    }
    // Reached by the accepted models after their first save and by "01" after its second.
    EXPECT_NE(Salva(C.Codigo), "nenhuma");
  }
}

TEST_F(SerieNotaTela, CodigoUnicoNaEmpresa) {
  auto Tela = Abre();
  const std::vector<std::string> Repetido = NovaSerie(*Tela, "1", "");
  // Fatal, because front() on an empty vector is undefined.
  ASSERT_FALSE(Repetido.empty());
  EXPECT_EQ(Repetido.front(), "Código já existe");
  // The refused insert is dropped first, so that the next series starts from a fresh one.
  Clica(*Tela, "BtnCancela");
  // Company 2 of the same group has a series of code 5.
  EXPECT_TRUE(NovaSerie(*Tela, "5", "").empty());
  EXPECT_EQ(Sessao.Valor("select count(*) from SERIENOTA where CODSERIENOTA = 5"), "2");
}

// Nothing is saved here: the model's Tab is enough to switch the RPS start on for "999" and off
// again for "55".
TEST_F(SerieNotaTela, InicioRPSSoNoModeloRPS) {
  auto Tela = Abre(1);
  Clica(*Tela, "BtnAltera");
  EXPECT_FALSE(Habilitado(*Tela, "ULTIMONUMERORPS"));
  EXPECT_FALSE(Habilitado(*Tela, "SEQUENCIAATUALNF"));
  Digita(*Tela, "FK_MODELODOCUMENTOFISCAL", "999");
  EXPECT_TRUE(Habilitado(*Tela, "ULTIMONUMERORPS"));
  Digita(*Tela, "FK_MODELODOCUMENTOFISCAL", "55");
  EXPECT_FALSE(Habilitado(*Tela, "ULTIMONUMERORPS"));
}

TEST_F(SerieNotaTela, ListaEntregaTituloEParametros) {
  Sessao.Executa({"insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, DESCRICAO) values (3, 1, 12, 'DOZE')",
                  "insert into SELECTSRELATORIOS (PK, CODIGO, DESCRICAO) values (9, 9, 'Series')",
                  "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO) values (70, 9, 3, 'SN')",
});
  // Filled in by the callbacks below, which hold them by reference, and compared after the print
  // click has returned.
  int Layout = 0;
  std::string Titulo, Caption;
  std::vector<std::string> Parametros;
  // Set before the click on BtnImprime, because the selection form opens during that click and is
  // driven from in here.
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& F = dynamic_cast<TSelecaoImpressaoCadastro&>(Form);
    Caption = F.Caption();
    // Takes the place of the report generator: it records what it is handed and prints nothing.
    F.Imprime = [&](TComponent*, int Pk, const std::string& T, const std::vector<std::string>& P) {
      Layout = Pk;
      Titulo = T;
      Parametros = P;
    };
    Digita(*F.DBLCInicial, "1");
    Digita(*F.DBLCFinal, "12");
    Digita(*F.DBLCConfiguracao, "3");
    Driver::Clica(*F.BtnImprime);
    Driver::Clica(*F.BtnCancela);
  });
  auto Tela = Abre();
  Clica(*Tela, "BtnImprime");
  EXPECT_EQ(Caption, "Seleção para Série Nota");
  // Layout code 3 was typed, and its key 70 is what reaches the generator.
  EXPECT_EQ(Layout, 70);
  // The title pads the codes to six digits, 12 becoming 000012, while the parameters carry them as
  // typed.
  EXPECT_EQ(Titulo, "Relação de Séries de Notas Fiscais - Codigos de:000001 ate:000012");
  EXPECT_EQ(Parametros,
            (std::vector<std::string>{"FK_Empresas=1", "FK_GrupoEmpresas=1", "CodigoInicial=1", "CodigoFinal=12"}));
}

}  // namespace
