// The invoice's area apportionment through the Qt windows: another template
// typed over the title's lines asks before replacing them; "Sim" replaces
// them, "Não" puts the template before it back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "platform/data/Field.h"
#include "tests/forms/TelasXvfb.h"

namespace {

// Invoice 100 of 1,000.00 whose title 200 follows the area template 93 (1:
// 40 % of area 91 and 60 % of area 92); template 96 (2) gives all to area 94.
class NotaSaidaRateioXvfb : public TTelasXvfb {
protected:
  // The title and its lines are inserted already apportioned, 40 % and 60 % of 1,000.00 giving 400
  // and 600, so the screen opens on lines that agree with template 93. The rows go in with the
  // referenced ones first: areas and templates before percentages, the invoice before its title,
  // the title before its lines.
  void SetUp() override {
    TTelasXvfb::SetUp();
    Sessao.Executa({
        "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA, UTILIZARATEIOAREAS, ALTERARATEIOLANCAMENTO)"
        " values (1, 'S', 'S') matching (FK_EMPRESA)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
        " FK_FINALIDADEEMISSAONF, GERAFINANCEIRO) values (20, 20, 'VENDA', 'S', 1, 1, 1, 'S')",
        "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
        " values (1, 1, 'NOTA', 1, 1)",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
        " FK_CONFIGURACAOFORMULARIOS, ATIVO) values (30, 1, 'SERIE 1', 1, 1, 1, 'S')",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA, FK_ENTIDADES,"
        " DATAEMISSAO, STATUSNOTA, FK_FINALIDADEEMISSAONF, TOTALNOTASAIDA) values (100, 1, 30, 20, 100, 10,"
        " current_date, 'N', 1, 1000)",
        "insert into AREAS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, ATIVO) values (91, 1, 1, 'COMERCIAL', 'S')",
        "insert into AREAS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, ATIVO) values (92, 1, 2, 'INDUSTRIAL', 'S')",
        "insert into AREAS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, ATIVO) values (94, 1, 3, 'LOGISTICA', 'S')",
        "insert into RATEIOAREASEMPRESA (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (93, 1, 1, 'AREAS')",
        "insert into RATEIOAREASEMPRESA (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (96, 1, 2, 'LOGISTICA')",
        "insert into PERCRATEIOAREASEMPRESA (PK, FK_AREASEMPRESA, FK_RATEIOAREASEMPRESA, PERCENTUALRATEIO) values (1, 91, 93, 40)",
        "insert into PERCRATEIOAREASEMPRESA (PK, FK_AREASEMPRESA, FK_RATEIOAREASEMPRESA, PERCENTUALRATEIO) values (2, 92, 93, 60)",
        "insert into PERCRATEIOAREASEMPRESA (PK, FK_AREASEMPRESA, FK_RATEIOAREASEMPRESA, PERCENTUALRATEIO) values (3, 94, 96, 100)",
        "insert into TITULOPAGARRECEBER (PK, FK_NOTAFISCALSAIDA, FK_EMPRESAS, FK_ENTIDADES, PAGARRECEBER, DOCUMENTO,"
        " DATAEMISSAO, DATALANCAMENTO, QUANTIDADEPARCELAS, VALORORIGINAL, VALORTOTAL, FK_RATEIOAREASEMPRESA)"
        " values (200, 100, 1, 10, 'R', '100', current_date, current_date, 1, 1000, 1000, 93)",
        "insert into APROPRIACAOAREAS (PK, FK_TITULOPAGARRECEBER, FK_EMPRESAS, FK_AREAS, PERCENTUAL, VALOR, DATA,"
        " DEBITOCREDITO) values (201, 200, 1, 91, 40, 400, current_date, 'C')",
        "insert into APROPRIACAOAREAS (PK, FK_TITULOPAGARRECEBER, FK_EMPRESAS, FK_AREAS, PERCENTUAL, VALOR, DATA,"
        " DEBITOCREDITO) values (202, 200, 1, 92, 60, 600, current_date, 'C')",
    });
    // Comes after the inserts so that the reload finds the configuration row they write.
    RecarregaConfiguracaoLoja();
  }
  // Gives each line as code, description, percentage and value in the dataset's own order, such as
  // "1 COMERCIAL 40 400", so comparisons also check the order. It moves the dataset's cursor and
  // leaves it at the end; no lines give an empty vector.
  static std::vector<std::string> Areas(TCadNotaFiscalSaida& Nota) {
    std::vector<std::string> R;
    TKvClientDataSet& A = Nota.cdsApropriacaoAreas();
    for (A.First(); !A.Eof(); A.Next())
      R.push_back(A.FieldByName("CODIGOAREAS").AsString() + " " + A.FieldByName("DESCRICAOAREAS").AsString() + " " +
                  A.FieldByName("PERCENTUAL").AsString() + " " + A.FieldByName("VALOR").AsString());
    return R;
  }
};

TEST_F(NotaSaidaRateioXvfb, OutroModeloPerguntaAntesDeSubstituir) {
  // Both steps type the same code and differ only in the answer. "Não" goes first because it
  // leaves template 93 in place, so "Sim" still starts from the original lines; after "Sim" the
  // single area takes 100 % of 1,000.00.
  const struct {
    const char* Codigo;
    const char* Resposta;
    int Modelo;
    std::vector<std::string> Linhas;
  } Passos[] = {
      {"2", "Não", 93, {"1 COMERCIAL 40 400", "2 INDUSTRIAL 60 600"}},
      {"2", "Sim", 96, {"3 LOGISTICA 100 1000"}},
  };
  auto Forma = Abre("TCadNotaFiscalSaida", 100);
  auto& Nota = dynamic_cast<TCadNotaFiscalSaida&>(*Forma);
  UsuarioQt::Clica(Widget(*Forma, "BtnAltera"));
  ASSERT_EQ(Nota.Barra().Modo(), 2);
  MostraAba(*Forma, "TSApropAreas");
  // Fixes the starting point: the "Não" step expects these same lines, which would prove nothing
  // if they were not there before the typing.
  ASSERT_EQ(Areas(Nota), Passos[0].Linhas);
  // The cast gives null when the row's control is missing or of another type, so it is checked
  // before the loop dereferences it.
  auto* Modelo = dynamic_cast<TKvDbLookupComboBox*>(Nota.ControleDaLinha("TitulosReceber", "FK_RATEIOAREASEMPRESA"));
  ASSERT_NE(Modelo, nullptr);
  for (const auto& P : Passos) {
    SCOPED_TRACE(P.Resposta);
    UsuarioQt::Clica(Widget(*Modelo->Edit()));
    // With the caret at the end, the backspaces remove up to four characters; otherwise the new
    // code would be added to the text already there.
    UsuarioQt::Tecla(Qt::Key_End);
    for (int I = 0; I < 4; ++I) UsuarioQt::Tecla(Qt::Key_Backspace);
    UsuarioQt::Digita(P.Codigo);
    QString Pergunta;
    // Set up before the Tab, since leaving the field is what brings up the question and the answer
    // must already be waiting.
    UsuarioQt::QuandoAparecer(
        [](const QString& T) { return T.contains(QString::fromUtf8("Deseja realmente alterar o Rateio")); },
        [&](QWidget& J) {
          // The title is kept before answering, while the window is still open, and doubles as the
          // sign that the question appeared.
          Pergunta = J.windowTitle();
          EXPECT_TRUE(UsuarioQt::Responde(J, QString::fromUtf8(P.Resposta)));
        });
    UsuarioQt::Tecla(Qt::Key_Tab);
    ASSERT_TRUE(UsuarioQt::Espera([&] { return !Pergunta.isEmpty(); }));
    EXPECT_EQ(Pergunta, QString::fromUtf8("Atenção"));
    // The template is awaited before the lines are read, so they are compared once the answer has
    // taken effect.
    EXPECT_TRUE(UsuarioQt::Espera([&] {
      return Nota.cdsTitulosReceber().FieldByName("FK_RATEIOAREASEMPRESA").AsInteger() == P.Modelo;
    }));
    EXPECT_EQ(Areas(Nota), P.Linhas);
  }
  // A condition that never holds makes this a plain pause before the picture; its result is not
  // needed.
  UsuarioQt::Espera([] { return false; }, 300);
  UsuarioQt::Fotografa(PASTA_SAIDA "/NotaSaidaRateioAreas.png");
  // Cancelling asks for confirmation too, so its answer is also prepared before the click.
  UsuarioQt::QuandoAparecer([](const QString& T) { return T.contains("Deseja Cancelar"); },
                            [](QWidget& J) { EXPECT_TRUE(UsuarioQt::Responde(J, "Sim")); });
  UsuarioQt::Clica(Widget(*Forma, "BtnCancela"));
  // The form is closed only after the dataset has left editing; the invoice is never saved here.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Forma->DataSet().EmEdicao(); }));
  Forma->Close();
}

}  // namespace
