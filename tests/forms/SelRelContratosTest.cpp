// The contract report selection over a real database: typed and clicked as a
// user does, the layout, title and parameter lines it hands the report
// generator, and the built-in report's select run with those lines bound as
// its parameters.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibRadioGroup.h"
#include "Lib/printing/DMGeradorRelatorios.h"
#include "forms/servicos/SelRelContratos.h"
#include "platform/base/DataHora.h"
#include "platform/data/Conversao.h"
#include "platform/data/Params.h"
#include "platform/db/Query.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using LinhasRelContratos = std::vector<std::string>;

// Customers 50 (ALFA) and 51 (BETA); contract 1 of ALFA (from 01/01/2025,
// open-ended, due on the 10th, by pre-invoice) with the support at 100,00,
// 120,00 from 01/06/2025; contract 2 of BETA (01/03/2025 to 31/12/2099, due
// on the 20th, by boleto) with the rental at 50,00 and the truck of group 8;
// contract 3 of company 2.
const std::vector<std::string> CadastroRelContratos{
    "insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (50, 1, 50, 'ALFA', 'S')",
    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (51, 1, 51, 'BETA', 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (50, 1, 'SUP', 'SUPORTE', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (51, 50, 'SUP', 'SUPORTE', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (52, 50, 'LOC', 'LOCACAO', 'S')",
    "insert into GRUPOOBJETOSLOCACAO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (8, 1, 8, 'VEICULOS')",
    "insert into OBJETOSLOCACAO (PK, FK_GRUPOEMPRESAS, FK_GRUPOOBJETOLOCACAO, CODIGO, DESCRICAO, ATIVO)"
    " values (30, 1, 8, 'CAM-01', 'CAMINHAO', 'S')",
    "insert into CONTRATOS (PK, FK_EMPRESAS, CODIGO, FK_ENTIDADES, DATAINICIO, DIAVENCIMENTO, FORMACOBRANCA)"
    " values (1, 1, 1, 50, '2025-01-01', 10, 'P')",
    "insert into CONTRATOS (PK, FK_EMPRESAS, CODIGO, FK_ENTIDADES, DATAINICIO, DATATERMINO, DIAVENCIMENTO,"
    " FORMACOBRANCA) values (2, 1, 2, 51, '2025-03-01', '2099-12-31', 20, 'B')",
    "insert into CONTRATOS (PK, FK_EMPRESAS, CODIGO, FK_ENTIDADES, DATAINICIO) values (3, 2, 1, 50, '2025-01-01')",
    "insert into ITENSCONTRATO (PK, FK_CONTRATOS, FK_GRADEPRODUTO, DESCRICAO, QUANTIDADE) values (10, 1, 51,"
    " 'SUPORTE', 1)",
    "insert into ITENSCONTRATO (PK, FK_CONTRATOS, FK_GRADEPRODUTO, DESCRICAO, QUANTIDADE) values (20, 2, 52,"
    " 'LOCACAO', 2)",
    "insert into ITENSCONTRATO (PK, FK_CONTRATOS, FK_GRADEPRODUTO, DESCRICAO, QUANTIDADE) values (30, 3, 51,"
    " 'OUTRA', 1)",
    "insert into HISTORICOITEMCONTRATO (FK_ITENSCONTRATO, FK_TIPOHISTITEMCONTRATO, DATA, VALOR)"
    " values (10, 1, '2025-01-01', 100)",
    "insert into HISTORICOITEMCONTRATO (FK_ITENSCONTRATO, FK_TIPOHISTITEMCONTRATO, DATA, VALOR)"
    " values (10, 2, '2025-06-01', 120)",
    "insert into HISTORICOITEMCONTRATO (FK_ITENSCONTRATO, FK_TIPOHISTITEMCONTRATO, DATA, VALOR)"
    " values (20, 1, '2025-03-01', 50)",
    "insert into HISTORICOITEMCONTRATO (FK_ITENSCONTRATO, FK_TIPOHISTITEMCONTRATO, DATA, VALOR)"
    " values (30, 1, '2025-01-01', 40)",
    "insert into OBJETOSCONTRATO (PK, FK_CONTRATOS, FK_OBJETOSLOCACAO) values (1, 2, 30)"};

class SelRelContratos : public ::testing::Test {
protected:
  void SetUp() override { Sessao.Executa(CadastroRelContratos); }

  // The text typed over the control's, then the focus sent on to the print button.
  static void Digita(TSelRelContratos& F, TWinControl& Controle, const std::string& Texto) {
    F.FocusControl(&Controle);
    // The old text is selected so that typing replaces it instead of adding to it. The lookup
    // combo has its own call for this and is tried first; a control of neither kind is typed into
    // as it stands.
    if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(&Controle))
      Combo->SelecionaTexto();
    else if (auto* Edit = dynamic_cast<TCustomEdit*>(&Controle))
      Edit->SelectAll();
    TDriverSemJanela::Digita(Texto);
    // Taking the focus away makes the control finish its entry before the next one is filled or
    // the print is clicked.
    F.FocusControl(F.BtnImprime);
  }

  // The built-in report's rows over the lines, bound as the generator binds them.
  TLinhas Relatorio(const LinhasRelContratos& Parametros) {
    TParams Params;
    // Takes the stored select of layout 2801 and the lines; the call returns the text to run and
    // fills Params with the values.
    const std::string Sql = LigaParametrosRelatorio(
        Sessao.Valor("select TEXTOSQL from SELECTSRELATORIOS where PK = 2801"), Parametros, Params);
    TKvQuery Q;
    Q.SetDatabase(&Sessao.Banco());
    // The report's select becomes a subquery, so its rows can be ordered by contract and the price
    // compared as text, 100.00 rather than a floating number.
    Q.SetSQLText("select CODIGO, CLIENTE, ITEM, cast(VALORUNITARIO as varchar(20)) as VALORUNITARIO from (" + Sql + ") order by CODIGO");
    // The query has its own parameters, known only once the text is set, so the values are copied
    // over by name. A parameter for which the lines gave no value is left unset.
    for (size_t I = 0; I < Q.Params().Count(); ++I)
      if (const TParam* P = Params.FindParam(Q.Params()[I].Name())) Q.Params()[I].SetValue(P->Value);
    TLinhas R;
    for (Q.Open(); !Q.Eof(); Q.Next())
      R.push_back({ValorParaTexto(Q.FieldByName("CODIGO")), ValorParaTexto(Q.FieldByName("CLIENTE")),
                   ValorParaTexto(Q.FieldByName("ITEM")), ValorParaTexto(Q.FieldByName("VALORUNITARIO"))});
    return R;
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  // Keeps the texts of the messages shown, which the required field test reads.
  TRoteiroInteracao Roteiro;
};

struct TChamadaRelContratos {
  // The starting values match no expected call, so a click that never reaches Imprime fails on -1
  // and "nenhuma" instead of passing by chance.
  int Layout = -1;
  std::string Titulo = "nenhuma";
  LinhasRelContratos Parametros;
};

TEST_F(SelRelContratos, FiltrosEntreguesAoGeradorEAoSelect) {
  // The same two days in two formats: with dots in the parameter lines and with slashes in the
  // title. They follow the current date because the screen's own defaults do, start up to today
  // and end from tomorrow on.
  const std::string Hoje = FormatDateTime("dd.mm.yyyy", Date());
  const std::string Amanha = FormatDateTime("dd.mm.yyyy", Date() + 1);
  const std::string HojeTela = FormatDateTime("dd/mm/yyyy", Date());
  const std::string AmanhaTela = FormatDateTime("dd/mm/yyyy", Date() + 1);
  // An empty date edit's text, as the title shows the dates typed.
  const std::string Vazia = "  /  /    ";
  // Builds the full list, in the order in which it is compared; only the base date, due day,
  // object group and billing form vary between the cases. A date left empty, shown blank in the
  // title, is handed over as 30.12.1899, the day zero of the date type.
  const auto Linhas = [&](const std::string& Base, const std::string& Dia, const std::string& Grupo,
                          const std::string& Forma) {
    return LinhasRelContratos{"iFK_Empresas=1",
                              "iCodigoInicial=1",
                              "iCodigoFinal=2",
                              "dInicioContratoInicial='30.12.1899'",
                              "dInicioContratoFinal='" + Hoje + "'",
                              "dTerminoContratoInicial='" + Amanha + "'",
                              "dTerminoContratoFinal='30.12.1899'",
                              "dDataBase='" + Base + "'",
                              "iDiaVencimento=" + Dia,
                              "iFK_Entidades=0",
                              "iFK_MoedaReajuste=0",
                              "iFK_MoedaCobranca=0",
                              "iFK_TipoPagamentoRecebimento=0",
                              "iFK_GradeProduto=0",
                              "iFK_GruposObjetos=" + Grupo,
                              "sFormaCobranca='" + Forma + "'"};
  };
  // The support item costs 100 from 01/01/2025 and 120 from 01/06/2025, so a base date of
  // 31/05/2025 must give 100.00 and 01/06/2025 already 120.00. Contract 1 has no end date and is
  // still expected under "ends from tomorrow on". Contract 3 shares code 1 but is of company 2, so
  // its item at 40 must not appear.
  const struct {
    const char* Nome;
    std::function<void(TSelRelContratos&)> Preenche;
    std::string Titulo;
    LinhasRelContratos Parametros;
    TLinhas Relatorio;
  } Casos[] = {
      {"os dois contratos do intervalo no valor de 31/05/2025; o aberto termina depois de amanhã",
       [](TSelRelContratos& F) { Digita(F, *F.EDDataBase, "31052025"); },
       "Contratos - Data Base: 31/05/2025 Inicio: " + Vazia + " a " + HojeTela + " Termino: " + AmanhaTela + " a " + Vazia,
       Linhas("31.05.2025", "0", "0", ""),
       {{"1", "ALFA", "SUPORTE", "100.00"}, {"2", "BETA", "LOCACAO", "50.00"}}},
      {"pré nota no valor de 01/06/2025",
       [](TSelRelContratos& F) {
         Digita(F, *F.EDDataBase, "01062025");
         // The chosen option travels with its whole caption, "P - Pré Nota", in the line and in
         // the title, while the contract stores just P. The select must still match the two,
         // leaving contract 1 and dropping contract 2, billed by B.
         TDriverSemJanela::Clica(*F.RGFormaCobranca->Botao(2));
       },
       "Contratos - Data Base: 01/06/2025 Inicio: " + Vazia + " a " + HojeTela + " Termino: " + AmanhaTela + " a " + Vazia +
           "F.Cobr: P - Pré Nota",
       Linhas("01.06.2025", "0", "0", "P - Pré Nota"),
       {{"1", "ALFA", "SUPORTE", "120.00"}}},
      {"dia 20 e o grupo dos veículos",
       [](TSelRelContratos& F) {
         // Contract 2 meets both filters, due on day 20 and holding object 30 of group 8; contract
         // 1 is due on day 10 and has no object.
         Digita(F, *F.EDDataBase, "01062025");
         Digita(F, *F.ENDiaVencimento, "20");
         Digita(F, *F.DBLCBGrupoObjetos, "8");
       },
       "Contratos - Data Base: 01/06/2025 Inicio: " + Vazia + " a " + HojeTela + " Termino: " + AmanhaTela + " a " + Vazia,
       Linhas("01.06.2025", "20", "8", ""),
       {{"2", "BETA", "LOCACAO", "50.00"}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TSelRelContratos F(nullptr);
    ASSERT_TRUE(F.Abre(0));
    F.Show();
    EXPECT_EQ(F.Caption(), "Selecão para Relatório de Contratos");
    // The range is common to all cases and is typed before the case's own filters; it is required,
    // as the next test shows.
    Digita(F, *F.DBLCBContratoInicial, "1");
    Digita(F, *F.DBLCBContratoFinal, "2");
    C.Preenche(F);
    Digita(F, *F.DBLCConfiguracao, "2801");
    TChamadaRelContratos Chamada;
    // Replaces the print with a recorder of its arguments, so no report is generated. It must be
    // set before the click below, which calls it.
    F.Imprime = [&Chamada](TComponent*, int L, const std::string& T, const LinhasRelContratos& P) {
      Chamada = {L, T, P};
    };
    TDriverSemJanela::Clica(*F.BtnImprime);
    EXPECT_EQ(Chamada.Layout, 2801);
    EXPECT_EQ(Chamada.Titulo, C.Titulo);
    EXPECT_EQ(Chamada.Parametros, C.Parametros);
    // The captured lines themselves are run, not the expected ones, so this also shows that their
    // names and value formats are ones the stored select accepts.
    EXPECT_EQ(Relatorio(Chamada.Parametros), C.Relatorio);
  }
}

// Without the contract range nothing is printed.
TEST_F(SelRelContratos, IntervaloDeContratosObrigatorio) {
  TSelRelContratos F(nullptr);
  ASSERT_TRUE(F.Abre(0));
  F.Show();
  // The layout is the only field filled in, so the missing contract range is what stops the print.
  Digita(F, *F.DBLCConfiguracao, "2801");
  bool Imprimiu = false;
  F.Imprime = [&Imprimiu](TComponent*, int, const std::string&, const LinhasRelContratos&) { Imprimiu = true; };
  TDriverSemJanela::Clica(*F.BtnImprime);
  EXPECT_FALSE(Imprimiu);
  // The last message is read, since the check on the click is the latest one to have spoken.
  EXPECT_EQ(Roteiro.Textos().back(), "Campo de preenchimento Obrigatório.");
}

}  // namespace
