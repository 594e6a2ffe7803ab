// Dates and money as the user types and reads them in the Qt windows.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTabBar>
#include <QTableView>
#include <QPointer>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/produtos/CadProdutos.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"
#include "platform/ui/JanelasMensagem.h"
#include "platform/ui/SemJanela.h"
#include "tests/comum/RenderizadorQtTeste.h"
#include "tests/comum/TelaVirtual.h"
#include "tests/comum/UsuarioQt.h"
#include "tests/forms/TelasXvfb.h"

namespace {

// Base of the tests here: it fixes the decimals, finds the Qt edit behind a form's control and
// answers the windows that come up on the way. Answers are queued before the step that opens their
// window.
class DatasValoresXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    TTelasXvfb::SetUp();
    Sessao.Executa({"update CONFIGURACAOLOJA set CASASDECIMAISVALORES = 2 where PK = 1"});
    // The reload follows the update so that the forms opened afterwards work with the two decimals
    // just written.
    RecarregaConfiguracaoLoja();
  }
  QLineEdit* Edit(TWinControl* Controle) {
    EXPECT_NE(Controle, nullptr);
    // Null comes back both for a missing control, already reported above, and for a widget that is
    // not a line edit, which nothing reports; callers therefore assert the result before using it.
    return Controle ? qobject_cast<QLineEdit*>(UsuarioQt::Widget(Renderizador, *Controle)) : nullptr;
  }
  // The customer form in insert mode, past the search that comes first.
  std::unique_ptr<TTelaGenerica> NovoCliente() {
    auto Forma = Abre("TCadClientes");
    // Registered before the click, since the search comes up as a result of it and must find its
    // answer waiting.
    UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Pesquisa Entidade Pelo Cnpj/Cpf"; },
                              [](QWidget& J) { EXPECT_TRUE(UsuarioQt::Responde(J, "Confirma")); });
    UsuarioQt::Clica(UsuarioQt::Widget(Renderizador, *TDriverSemJanela::Procura<TControl>(*Forma, "BtnInclue")));
    EXPECT_EQ(Forma->DataSet().State(), TDataSetState::dsInsert);
    return Forma;
  }
  void Cancela(TTelaGenerica& Forma) {
    // Closing during an insert or edit asks for confirmation; "Sim" drops the record, so nothing
    // typed by the test is saved.
    UsuarioQt::QuandoAparecer([](const QString& T) { return T.contains("Deseja Cancelar"); },
                              [](QWidget& J) { EXPECT_TRUE(UsuarioQt::Responde(J, "Sim")); });
    Forma.Close();
  }
  // The messages that show Texto while the step runs, each answered "Ok".
  static int Avisos(const QString& Texto, const std::function<void()>& Passo) {
    // Shared rather than local, because the last handler registered is still pending when the
    // count is returned and may run after this function has ended.
    struct TVistas {
      bool Ativo = true;
      std::vector<QPointer<QWidget>> Janelas;
    };
    const auto Vistas = std::make_shared<TVistas>();
    const auto Espera = std::make_shared<std::function<void()>>();
    *Espera = [Texto, Vistas, Fraca = std::weak_ptr(Espera)] {
      UsuarioQt::QuandoAparecer([Texto](const QString& T) { return T.contains(Texto); }, [Vistas, Fraca](QWidget& J) {
        // A handler left over from an earlier call neither answers nor counts a message that
        // belongs to a later step.
        if (!Vistas->Ativo) return;
        // Armed again before the answer, so that a second message opened as this one closes is
        // caught too.
        if (const auto Proxima = Fraca.lock()) (*Proxima)();
        // The same window can be found again before it has gone, and must count once. QPointer
        // turns null when its window is destroyed, so a new message at a reused address is not
        // taken for the old one.
        for (const QPointer<QWidget>& V : Vistas->Janelas)
          if (V == &J) return;
        Vistas->Janelas.emplace_back(&J);
        EXPECT_TRUE(UsuarioQt::Responde(J, "Ok"));
      });
    };
    (*Espera)();
    Passo();
    // The condition is never true, so this waits the full 500 ms: a late second message is still
    // counted, and an expected 1 also means no repeat.
    UsuarioQt::Espera([] { return false; }, 500);
    Vistas->Ativo = false;
    return static_cast<int>(Vistas->Janelas.size());
  }
  // The date typed over the whole text, selected.
  void DigitaData(QLineEdit* W, const QString& Digitos) {
    UsuarioQt::Clica(W);
    // The click leaves the caret anywhere in the text; going Home first makes Shift+End select all
    // of it, and the digits then replace the old date instead of mixing with it.
    UsuarioQt::Tecla(Qt::Key_Home);
    UsuarioQt::Tecla(Qt::Key_End, Qt::ShiftModifier);
    UsuarioQt::Digita(Digitos);
  }

};

TEST_F(DatasValoresXvfb, DataImpossivelRecusadaAoSairComOFocoMantido) {
  auto Forma = NovoCliente();
  QLineEdit* Data = Edit(Forma->ControleDoCampo("DataCadastro"));
  ASSERT_NE(Data, nullptr);
  const struct {
    const char* Saida;
    std::function<void()> Sai;
  } Casos[] = {
      {"Tab", [] { UsuarioQt::Tecla(Qt::Key_Tab); }},
      {"clique no nome", [&] { UsuarioQt::Clica(Edit(Forma->ControleDoCampo("Nome"))); }},
      {"clique em Grava",
       [&] { UsuarioQt::Clica(UsuarioQt::Widget(Renderizador, *TDriverSemJanela::Procura<TControl>(*Forma, "BtnGrava"))); }},
  };
  // The cases share one form, so each also relies on the one before leaving the focus in the date
  // and the record still in insert. 310226 has a valid day and month taken singly, but February
  // has no 31st.
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Saida);
    DigitaData(Data, "310226");
    EXPECT_EQ(Avisos("Data inválida: 31/02/", C.Sai), 1);
    // Waited for rather than read at once, as the focus may return only after the message has
    // closed.
    EXPECT_TRUE(UsuarioQt::Espera([&] { return UsuarioQt::Foco() == Data; }));
    EXPECT_EQ(Data->text().left(5).toStdString(), "31/02");
    EXPECT_EQ(Forma->DataSet().State(), TDataSetState::dsInsert);
    // The date before it is kept, not emptied.
    EXPECT_FALSE(Forma->DataSet().FieldByName("DataCadastro").IsNull());
  }
  Cancela(*Forma);
}

TEST_F(DatasValoresXvfb, DataDigitadaMostraOAnoComQuatroDigitos) {
  auto Forma = NovoCliente();
  QLineEdit* Data = Edit(Forma->ControleDoCampo("DataCadastro"));
  ASSERT_NE(Data, nullptr);
  // The typed year 26 has to become 2026 both in the text, 28/02/2026, and in the field's value.
  DigitaData(Data, "280226");
  UsuarioQt::Tecla(Qt::Key_Tab);
  EXPECT_TRUE(UsuarioQt::Espera([&] { return UsuarioQt::Foco() != Data; }));
  EXPECT_EQ(Data->text().toStdString(), "28/02/2026");
  EXPECT_EQ(Forma->DataSet().FieldByName("DataCadastro").AsDateTime(), EncodeDate(2026, 2, 28));
  Cancela(*Forma);
}

// Product 1 costs 10, of NCM 7318.15.00; its price in table 1 is 2499,9; the store shows values with two decimals.
class ValoresProdutoXvfb : public DatasValoresXvfb {
protected:
  void SetUp() override {
    DatasValoresXvfb::SetUp();
    // Rows come after those inserted here that their FK_ columns point to: unit 9 before product
    // 1, NCM row 5 before the update that links it, product and price table before the price.
    Sessao.Executa({
        "update CONFIGURACAOLOJA set GRADEPRODUTO = 'N'",
        "insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS) values (1, 1)",
        "insert into MASCARAPRODUTO (PK, FK_EMPRESAS, TAMANHOVARIAVELULTIMONIVEL) values (1, 1, 'N')",
        "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO) values (1, 1, 1, 4, 'N')",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (9, 1, 'PC', 'Peça', 'N')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, FK_TIPOPRODUTO,"
        " FK_UNIDADECOMPRA, FK_UNIDADEESTOQUE, FK_UNIDADESAIDA, FK_TIPOCODIGOBARRAS, FK_TIPOCODIGOBARRASEMBALAGEM,"
        " PRECOCUSTO, FK_ORIGEMMERCADORIA, FK_SITUACAOTRIBUTARIAICMS, FK_ENQUADRAMENTOIPI, FK_TIPOCALCULOPISCOFINS,"
        " FATORCUSTOINDIRETOPRODUCAO, FK_SITUACAOTRIBUTARIAPIS, FK_SITUACAOTRIBUTARIACOFINS)"
        " values (1, 1, '0001', 'PARAFUSO', 'PARAF', 1, 9, 9, 9, 1, 1, 10, 1, 1, 999, 1, 100, 1, 1)",
        "insert into CLASSIFICACAOFISCALIPI (PK, CODIGO, DESCRICAO) values (5, '7318.15.00', 'PARAFUSOS')",
        "update PRODUTOS set FK_CLASSIFICACAOFISCALIPI = 5 where PK = 1",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA)"
        " values (11, 1, '0001', 'PARAFUSO', 'PARAF')",
        "insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO, ATIVO) values (1, 1, 1, 'VAREJO', 'S')",
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, MARGEMLUCRO, TIPOATUALIZACAO)"
        " values (1, 1, 1, 2499.9, 0, 'M')",
    });
    RecarregaConfiguracaoLoja();
  }
  std::unique_ptr<TCadProdutos> AbreProduto() {
    auto Forma = std::make_unique<TCadProdutos>(nullptr);
    EXPECT_TRUE(Forma->Abre(1));
    Forma->Prepara(false);
    Forma->Show();
    // Waits until some widget has the focus, so that the clicks and keys that follow reach a
    // window ready for them.
    EXPECT_TRUE(UsuarioQt::Espera([&] { return UsuarioQt::Foco() != nullptr; }));
    return Forma;
  }
  // The tab of that caption clicked.
  static void MostraAba(QWidget& Janela, const QString& Caption) {
    // Every tab bar of the window is searched and the first match clicked. The '&' of the shortcut
    // is removed from a copy of the caption, so callers pass it without one; no match fails the
    // test but does not stop it.
    for (QTabBar* Abas : Janela.findChildren<QTabBar*>())
      for (int I = 0; I < Abas->count(); ++I)
        if (Abas->tabText(I).remove('&') == Caption) return QTest::mouseClick(Abas, Qt::LeftButton, {}, Abas->tabRect(I).center());
    ADD_FAILURE() << "sem a aba " << Caption.toStdString();
  }
  // The column of that title as the grid shows it.
  static std::vector<std::string> Coluna(QTableView& Grade, const QString& Titulo) {
    // Texts come from the model's display role, formatted as the user sees them. An unknown title
    // gives an empty list, which then fails the comparison.
    const QAbstractItemModel& M = *Grade.model();
    std::vector<std::string> Textos;
    for (int C = 0; C < M.columnCount(); ++C)
      if (M.headerData(C, Qt::Horizontal).toString() == Titulo)
        for (int L = 0; L < M.rowCount(); ++L) Textos.push_back(M.index(L, C).data().toString().toStdString());
    return Textos;
  }
};

// The cost typed with its comma over the value the edit shows, whatever the
// store's decimals: two, not set (prices take two), or none (rounded, never
// grouped as thousands).
TEST_F(ValoresProdutoXvfb, CustoDigitadoApareceInteiroEAGradeAgrupaOsMilhares) {
  // With no decimals 2499,9 shows as 2.500, and 1234,56 becomes 1.235 in the edit and 1235 in the
  // field: the stored value is rounded too, not just its display.
  const struct {
    const char* Decimais;
    const char* Grade;
    const char* Mostrado;
    double Gravado;
  } Casos[] = {
      {"2", "2.499,90", "1.234,56", 1234.56}, {"null", "2.499,90", "1.234,56", 1234.56}, {"0", "2.500", "1.235", 1235}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Decimais);
    // Decimais is joined in as SQL text, so "null" writes a real NULL. The form is created anew
    // after the reload, under the case's own setting.
    Sessao.Executa({std::string("update CONFIGURACAOLOJA set CASASDECIMAISVALORES = ") + C.Decimais + " where PK = 1"});
    RecarregaConfiguracaoLoja();
    auto Forma = AbreProduto();
    auto* Grade = qobject_cast<QTableView*>(UsuarioQt::Widget(Renderizador, *Forma->Detalhe("PrecoVenda")->Grid));
    ASSERT_NE(Grade, nullptr);
    EXPECT_EQ(Coluna(*Grade, "Valor"), std::vector<std::string>{C.Grade});

    UsuarioQt::Clica(UsuarioQt::Widget(Renderizador, *TDriverSemJanela::Procura<TControl>(*Forma, "BtnAltera")));
    ASSERT_EQ(Forma->DataSet().State(), TDataSetState::dsEdit);
    QLineEdit* Custo = Edit(Forma->ControleDoCampo("PrecoCusto"));
    ASSERT_NE(Custo, nullptr);
    // The edit sits on a tab that may not be in front; it has to be visible before it can be
    // clicked and typed into.
    MostraAba(*Custo->window(), QString::fromUtf8("Preços / Vendas"));
    ASSERT_TRUE(UsuarioQt::Espera([&] { return Custo->isVisible(); }));
    UsuarioQt::Clica(Custo);
    UsuarioQt::Digita("1234,56");
    UsuarioQt::Tecla(Qt::Key_Tab);
    EXPECT_TRUE(UsuarioQt::Espera([&] { return UsuarioQt::Foco() != Custo; }));
    EXPECT_EQ(Custo->text().trimmed().toStdString(), C.Mostrado);
    // Whole in the edit: the digits fit inside its frame.
    EXPECT_LE(QFontMetrics(Custo->font()).horizontalAdvance(Custo->text().trimmed()), Custo->width() - 10);
    EXPECT_DOUBLE_EQ(Forma->DataSet().FieldByName("PrecoCusto").AsFloat(), C.Gravado);
    // The typed cost is discarded, so the next case again starts from the product's cost of 10.
    UsuarioQt::QuandoAparecer([](const QString& T) { return T.contains("Deseja Cancelar"); },
                              [](QWidget& J) { EXPECT_TRUE(UsuarioQt::Responde(J, "Sim")); });
    Forma->Close();
  }
}

// The NCM shows whole in its box.
TEST_F(ValoresProdutoXvfb, ClassificacaoFiscalInteira) {
  auto Forma = AbreProduto();
  auto* Ncm = dynamic_cast<TKvDbLookupComboBox*>(Forma->ControleDoCampo("FK_ClassificacaoFiscalIPI"));
  ASSERT_NE(Ncm, nullptr);
  // The local variable hides the method of the same name even in its own initializer, hence
  // this->. The combo box wraps an inner edit, and that is where the text is shown.
  QLineEdit* Edit = this->Edit(Ncm->Edit());
  ASSERT_NE(Edit, nullptr);
  MostraAba(*Edit->window(), QString::fromUtf8("Tributação"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Edit->isVisible(); }));
  EXPECT_EQ(Edit->text().trimmed().toStdString(), "7318.15.00");
  EXPECT_LE(QFontMetrics(Edit->font()).horizontalAdvance(Edit->text().trimmed()), Edit->width() - 10);
  // The product was only looked at, never put in edit mode, so no answer to a cancel question is
  // queued.
  Forma->Close();
}

}  // namespace
