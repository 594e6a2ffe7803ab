// The invoice helper routines over rows of a real database: the message
// macros with the interpreter, the digital authentication written into its
// row, the cash desk's model-22 series and the address check.
#include "forms/faturamento/RotinasNotaFiscal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Lib/controls/KvInterpretador.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Checks the invoice routines by feeding them rows read from the database and comparing the text,
// flag or dataset state they leave. The fixture writes three notes and the company's data before
// each test, then reloads the settings and the company. Tests fetch a note by its key and hand its
// dataset to the routine, going through a small wrapper for the message macros. Where a routine
// warns the user, an interaction script collects the messages so that their text can be compared.
class RotinasNotaFiscal : public ::testing::Test {
protected:
  void SetUp() override {
    // The amounts set up the tax percentage cases: note 100 gives 30 / (100 + 50 - 30) = 25.00 %,
    // while the discount of note 101 cancels its goods, 100 + 0 - 100 = 0, and leaves nothing to
    // divide by. Matching on FK_EMPRESAS lets the first statement work whether or not company 1
    // already has a settings row.
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update EMPRESAS set SIMPLESNACIONAL = 'S',"
        " FK_ESTADOS = (select PK from ESTADOS where SIGLAESTADOS = 'SP') where PK = 1",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, VALORTOTALIMPOSTOS, TOTALMERCADORIAS,"
        " VALORSERVICO, VALORTOTALDESCONTO, CNPJ, CPF, TOTALNOTASAIDA, BASEICMS, TOTALICMS)"
        " values (100, 1, 123, 30.00, 100.00, 50.00, 30.00, '12.345.678/0001-95', '', 1234.56, 1000, 180)",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, VALORTOTALIMPOSTOS, TOTALMERCADORIAS,"
        " VALORSERVICO, VALORTOTALDESCONTO, CNPJ, CPF, TOTALNOTASAIDA, BASEICMS, TOTALICMS)"
        " values (101, 1, 987654321, 30.00, 100.00, 0, 100.00, '12.345.678/0001-95', '123.456.789-09', 12.34, 0, 0)",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, VALORTOTALIMPOSTOS) values (102, 1, 5, 298.78)",
    });
    RecarregaConfiguracaoLoja();
    // Must follow the update of EMPRESAS: the macro cases expect the 'S' and the state SP written
    // there.
    KvAmbiente().CarregaEmpresa();
  }
  // The caller owns the dataset, which is empty when no note has the key. PESSOAJURIDICA is
  // computed by the query: note 101 has a CPF and gets 'N', and so does note 102, because a null
  // CPF never compares equal.
  std::unique_ptr<TKvClientDataSet> Nota(int Pk) {
    auto Nota = std::make_unique<TKvClientDataSet>();
    Sessao.LeDataSet(*Nota,
                     "select case when CPF = '' then 'S' else 'N' end as PESSOAJURIDICA, N.*"
                     " from NOTAFISCALSAIDA N where N.PK = " +
                         std::to_string(Pk));
    return Nota;
  }
  // The default UF differs from the company's SP, so a mix-up of UFDESTINATARIO and UFEMPRESA
  // would show.
  static std::string Expande(TClientDataSet* Nota, const std::string& Texto, int Motivo = 1,
                             const std::string& UF = "MG") {
    // Starts with text so that a routine that left its output untouched would fail the comparison.
    std::string Resultado = "anterior";
    ExpandeMacrosMensagemNota(Nota, Motivo, UF, Texto, Resultado);
    return Resultado;
  }
  TSessaoTelas Sessao;
};

TEST_F(RotinasNotaFiscal, MacrosDaMensagem) {
  // These own the datasets; the table below holds plain pointers to them.
  auto N100 = Nota(100), N101 = Nota(101), N102 = Nota(102);
  const struct {
    TClientDataSet* Nota;
    std::string Texto;
    // The macro gives this number less one: 0 becomes "-1" and 1 becomes "0".
    int Motivo;
    // Numbers come with a decimal point. STRZERO's width counts the point and the decimals, so 30
    // with width 6 and 2 decimals is "030.00".
    std::string Esperado;
  } Casos[] = {
      {N102.get(), "Sem macros aqui", 1, "Sem macros aqui"},
      {N102.get(), "[[]]", 1, ""},
      {N102.get(), "Tributos: [[VALORTOTALIMPOSTOS]]", 1, "Tributos: 298.78"},
      {N102.get(), "Tributos: [[valortotalimpostos]].", 1, "Tributos: 298.78."},
      {N100.get(), "[[PERCENTUALTOTALIMPOSTOS]]", 1, "25.00"},
      {N101.get(), "[[PERCENTUALTOTALIMPOSTOS]]", 1, "0"},
      {N100.get(), "[[CODIGOMOTIVOISENCAOICMS]]", 0, "-1"},
      {N100.get(), "[[CODIGOMOTIVOISENCAOICMS]]", 1, "0"},
      {N100.get(), "Simples: [[EMPRESAOPTANTESIMPLES]]", 1, "Simples: S"},
      {N100.get(), "Para [[UFDESTINATARIO]]", 1, "Para MG"},
      {N100.get(), "De [[UFEMPRESA]]", 1, "De SP"},
      {N102.get(), "Nota [[STRZERO(5, 3, 0)]]", 1, "Nota 005"},
      {N102.get(), "[[IF(VALORTOTALIMPOSTOS > 100, \"ALTO\", \"BAIXO\")]]", 1, "ALTO"},
      {N100.get(), "[[IF(VALORTOTALIMPOSTOS > 100, \"ALTO\", STRZERO(VALORTOTALIMPOSTOS, 6, 2))]]", 1, "030.00"},
      {N100.get(), "[[NAOEXISTE]]x", 1, "x"},
      {N100.get(), "[[VALOR_TOTAL_PRODUTOS]]", 1, "0"},
  };
  for (const auto& C : Casos) EXPECT_EQ(Expande(C.Nota, C.Texto, C.Motivo), C.Esperado) << C.Texto;
}

TEST_F(RotinasNotaFiscal, SemNotaOuSemFimDeMacroAvisa) {
  auto N102 = Nota(102);
  TRoteiroInteracao Roteiro;
  EXPECT_EQ(Expande(nullptr, "Tributos: [[VALORTOTALIMPOSTOS]]"), "");
  // Macros before the unclosed one are still expanded; the text from the unclosed "[[" onwards
  // stays as written.
  EXPECT_EQ(Expande(N102.get(), "Tributos: [[VALORTOTALIMPOSTOS]] e [[UFEMPRESA"),
            "Tributos: 298.78 e [[UFEMPRESA");
  EXPECT_EQ(Expande(N102.get(), "Fim [[VALORTOTALIMPOSTOS"), "Fim [[VALORTOTALIMPOSTOS");
  EXPECT_EQ(Roteiro.Textos(), (std::vector<std::string>{"Tabela de Notas Fiscais não informada.",
                                                         "Fim de macro não encontrado",
                                                         "Fim de macro não encontrado"}));
  // Outside an expansion the variable resolves to a quoted empty text, not to the amount of the
  // note used last.
  EXPECT_EQ(ResolveVariavelMacroNota("VALORTOTALIMPOSTOS"), "\"\"");
}

TEST_F(RotinasNotaFiscal, ErroDoInterpretadorChegaAoChamador) {
  auto N102 = Nota(102);
  EXPECT_THROW(Expande(N102.get(), "[[STRZERO(]]"), EKvInterpretador);
  // The note must be let go even when the interpreter throws, or this would still give 298.78.
  EXPECT_EQ(ResolveVariavelMacroNota("VALORTOTALIMPOSTOS"), "\"\"");
}

TEST_F(RotinasNotaFiscal, AutenticacaoDigitalGravadaNaLinha) {
  const struct {
    int Pk;
    std::string Autenticacao;
  } Casos[] = {{100, "3d4c.c7e1.5ac8.a128.85bd.ec53.e3d4.1f0c"}, {101, "7a9b.f5cd.faad.03e4.9fda.6330.c93b.4e73"}};
  for (const auto& C : Casos) {
    auto N = Nota(C.Pk);
    GeraAutenticacaoDigital(*N);
    // The routine has to post its edit: the dataset is back in browse with one pending change.
    EXPECT_EQ(N->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(N->FieldByName("AUTENTICACAODIGITAL").AsString(), C.Autenticacao);
    EXPECT_EQ(N->ChangeCount(), 1);
  }
  // No note has key 999; the routine must neither fail nor append a row.
  auto Vazio = Nota(999);
  GeraAutenticacaoDigital(*Vazio);
  EXPECT_EQ(Vazio->ChangeCount(), 0);
  EXPECT_TRUE(Vazio->IsEmpty());
}

TEST_F(RotinasNotaFiscal, SerieDoCaixaDeModelo22) {
  Sessao.Executa({
      "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL) values"
      " (30, 1, 'MODELO 22', 1, (select PK from MODELODOCUMENTOFISCAL where CODIGO = '22'))",
      "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL) values"
      " (31, 2, 'NFE', 1, (select PK from MODELODOCUMENTOFISCAL where CODIGO = '55'))",
  });
  const struct {
    // 30 is a model 22 series, 31 a model 55 one, and 77 has no row, which counts as not being
    // model 22.
    int Serie;
    bool Modelo22;
  } Casos[] = {{30, true}, {31, false}, {77, false}};
  for (const auto& C : Casos) {
    // The check takes no argument, so the series has to be in the client's ini before each call.
    GravaIniCliente("Client", "SerieNota", std::to_string(C.Serie));
    EXPECT_EQ(VerificaSerieCaixaModelo22(), C.Modelo22) << C.Serie;
  }
}

TEST_F(RotinasNotaFiscal, EnderecoInteiroOuVazio) {
  // Row 2 holds just a blank CEP mask and municipality 0, which count as not filled, so its fields
  // may stay empty. Rows 3 and 4 differ in address type: CNPJEntrega is required for type 4 but
  // not for type 6.
  Sessao.Executa({"insert into ENDERECOSNFSAIDA (PK, FK_NOTAFISCALSAIDA, FK_TIPOENDERECO, UF) values (1, 100, 2, 'SP')",
                  "insert into ENDERECOSNFSAIDA (PK, FK_NOTAFISCALSAIDA, FK_TIPOENDERECO, CEP, CODIGOMUNICIPIO)"
                  " values (2, 100, 4, '     -   ', 0)",
                  "insert into ENDERECOSNFSAIDA (PK, FK_NOTAFISCALSAIDA, FK_TIPOENDERECO, ENDERECO) values"
                  " (3, 100, 4, 'RUA A')",
                  "insert into ENDERECOSNFSAIDA (PK, FK_NOTAFISCALSAIDA, FK_TIPOENDERECO, ENDERECO) values"
                  " (4, 100, 6, 'RUA A')"});
  const struct {
    int Pk;
    const char* Campo;
    bool Aceito;
  } Casos[] = {
      {1, "Endereco", false},    {1, "UF", true},           {1, "", true},          {2, "Endereco", true},
      {2, "CEP", true},          {2, "CNPJEntrega", true},  {2, "CodigoMunicipio", true},
      {3, "CNPJEntrega", false}, {3, "CodigoMunicipio", false}, {4, "CNPJEntrega", true}, {4, "Bairro", false},
  };
  for (const auto& C : Casos) {
    TKvClientDataSet Endereco;
    Sessao.LeDataSet(Endereco, "select * from ENDERECOSNFSAIDA where PK = " + std::to_string(C.Pk));
    // A new script for each case, so messages of earlier cases are not counted.
    TRoteiroInteracao Roteiro;
    EXPECT_EQ(ValidaCampoEnderecoEntrega(Endereco, C.Campo), C.Aceito) << C.Pk << C.Campo;
    EXPECT_EQ(Roteiro.Textos().empty(), C.Aceito) << C.Pk << C.Campo;
    if (!C.Aceito) {
      EXPECT_EQ(Roteiro.Textos().front(), "Campo Obrigatório se informado endereço.");
    }
  }
}

}  // namespace
