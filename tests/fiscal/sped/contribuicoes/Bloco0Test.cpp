/*
 * Checks the text of the opening block of an SPED PIS/COFINS file by filling a TBloco_0 in memory,
 * writing it and comparing the lines. Each test binds a TGeracaoBloco to the block before writing,
 * because the written lines and the warning messages are read back from it. PreparaEntidade and
 * PreencheDados give a starting state that draws no warning; the table-driven cases then change a
 * few fields and state the line or message expected. Escreve fixes the order 0000, 0001, 0990, and
 * the registers filled by PreencheDados come out between the last two without calls of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "fiscal/sped/contribuicoes/Bloco_0.h"
#include "tests/fiscal/sped/contribuicoes/AuxiliarContribuicoes.h"

using namespace SPEDPisCofins;

namespace {

using Linhas = std::vector<std::string>;

// The 0000 line for the state PreparaEntidade leaves with its default version. Dates are written
// as day, month and year without separators, so EncodeDate(2020, 1, 31) becomes 31012020.
const std::string Linha0000 =
    "|0000|003|0|||01012020|31012020|Empresa Teste Ltda|11222333000181|SP|3550308||00|2|";

// A taxpayer whose every check passes.
void PreparaEntidade(TBloco_0& B, TVEZuCodVer Versao = vlVersao003) {
  TRegistro0000& R = B.PegaRegistro0000Contrib();
  PreencheEntidade(R, Versao, "Empresa Teste Ltda");
  R.DT_INI = EncodeDate(2020, 1, 1);
  R.DT_FIN = EncodeDate(2020, 1, 31);
}

// A block with data whose every check passes, and its lines.
void PreencheDados(TBloco_0& B) {
  PreencheContador(B.CriaRegistro0100Contrib());

  TRegistro0110& Regime = B.PegaRegistro0110Contrib();
  Regime.COD_INC_TRIB = citAmbos;
  // With citAmbos, this choice brings out the 0111 line, so the revenues below are really written.
  Regime.IND_APRO_CRED = iacRateioProporcional;
  // Has no effect on the text here: under citAmbos the last field of 0110 stays empty, whatever
  // regime is set.
  Regime.IND_REG_CUM = ircCompetenciaDetalhada;
  TRegistro0111& Receitas = Regime.Registro0111;
  Receitas.REC_BRU_NCUM_TRIB_MI = Currency(1000);
  Receitas.REC_BRU_NCUM_NT_MI = Currency::DeReal(200.5);
  Receitas.REC_BRU_CUM = Currency(300);
  // The sum of the parts: 1000 + 200.50 + 300. The amount left unset between the second and third
  // is written as 0,00.
  Receitas.REC_BRU_TOTAL = Currency::DeReal(1500.5);

  // Creation order matters: the participants, unit and items created between Matriz and Filial are
  // expected beneath Matriz in the file.
  TRegistro0140& Matriz = B.CriaRegistro0140Contrib();
  Matriz.COD_EST = "1";
  Matriz.NOME = "Empresa Teste Ltda";
  Matriz.CNPJ = "11222333000181";
  Matriz.UF = "SP";
  Matriz.IE = "110042490114";
  Matriz.COD_MUN = 3550308;
  Matriz.Registro0145.COD_INC_TRIB = "1";
  Matriz.Registro0145.VL_REC_TOT = Currency(1000);
  Matriz.Registro0145.VL_REC_ATIV = Currency(800);
  Matriz.Registro0145.VL_REC_DEMAIS_ATIV = Currency(200);
  // The explicit reference return type lets the helper fill the register stored in the block;
  // without it the lambda would return a copy.
  CriaParticipantes([&]() -> TRegistro0150& { return B.CriaRegistro0150Contrib(); });
  TRegistro0190& Unidade = B.CriaRegistro0190Contrib();
  Unidade.UNID = "UN";
  Unidade.DESCR = "Unidade";
  TRegistro0200& Combustivel = B.CriaRegistro0200Contrib();
  Combustivel.COD_ITEM = "1";
  Combustivel.DESCR_ITEM = "Gasolina";
  Combustivel.COD_BARRA = "789";
  Combustivel.UNID_INV = "UN";
  Combustivel.COD_NCM = "27101259";
  Combustivel.COD_GEN = "27";
  Combustivel.ALIQ_ICMS = Exato("18.0");
  Combustivel.Registro0206.COD_COMB = "320102001";
  Combustivel.Registro0208.COD_TAB = ctTabela03;
  Combustivel.Registro0208.COD_GRU = "01";
  Combustivel.Registro0208.MARCA_COM = "Marca";
  TRegistro0200& Outro = B.CriaRegistro0200Contrib();
  Outro.COD_ITEM = "2";
  Outro.DESCR_ITEM = "Serviço";
  Outro.UNID_INV = "UN";
  Outro.TIPO_ITEM = tiOutras;
  // A code made of blanks counts as no code, so the second item gets no 0206 line. Its untouched
  // 0208 is left out too.
  Outro.Registro0206.COD_COMB = "  ";

  // An establishment with no CNPJ and no 0145 data: neither draws a message, and no 0145 line
  // follows it.
  TRegistro0140& Filial = B.CriaRegistro0140Contrib();
  Filial.COD_EST = "2";
  Filial.NOME = "Filial";
  Filial.UF = "SP";
  Filial.COD_MUN = 3550308;
}

// The fourteen lines between 0001 and 0990. Children follow their own parent, so the second 0140
// comes last, after everything that belongs to the first.
const Linhas LinhasDosDados = {
    "|0100|Contador|11144477735|1SP123456||01310100|Av Paulista|1000||Bela Vista|1133334444||"
    "c@x.com|3550308|",
    "|0110|3|2|1||",
    "|0111|1000,00|200,50|0,00|300,00|1500,50|",
    "|0140|1|Empresa Teste Ltda|11222333000181|SP|110042490114|3550308|||",
    "|0145|1|1000,00|800,00|200,00||",
    "|0150|P1|Cliente|1058|11222333000181|||3304557||Rua A||||",
    "|0150|P2|Cliente Dois|01058||11144477735||3304557||Rua A||||",
    "|0150|P3|Foreign Ltd|0249||||||Rua A||||",
    "|0190|UN|Unidade|",
    "|0200|1|Gasolina|789||UN|00|27101259||27||18,00|",
    "|0206|320102001|",
    "|0208|03|01|Marca|",
    "|0200|2|Serviço|||UN|99||||||",
    "|0140|2|Filial||SP||3550308|||",
};

// The closing 0990 carries the line count, so it has to be written after the others. Geracao must
// be the one bound to B.
Linhas Escreve(TBloco_0& B, TGeracaoBloco& Geracao) {
  B.WriteRegistro0000();
  B.WriteRegistro0001();
  B.WriteRegistro0990();
  return Geracao.Linhas();
}

// The number of COD_VER, for the independent check.
int Versao(TBloco_0& B) { return std::stoi(CodVerToStr(B.PegaRegistro0000Contrib().COD_VER)); }

}  // namespace

TEST(Bloco0Contribuicoes, SemDadosEComDados) {
  {
    SCOPED_TRACE("sem dados");
    TBloco_0 B;
    TGeracaoBloco Geracao(B);
    PreparaEntidade(B);
    PreencheDados(B);
    // The block is full at this point, which proves that the flag alone suppresses the data: just
    // 0000, 0001 and 0990 remain, hence the count of 3.
    B.PegaRegistro0001Contrib().IND_MOV = imSemDados;
    const Linhas Escritas = Escreve(B, Geracao);
    EXPECT_EQ(Escritas, (Linhas{Linha0000, "|0001|1|", "|0990|3|"}));
    EXPECT_EQ(ConfereLinhas(Escritas, Versao(B)), SemMensagens);
    // Suppressed registers must not be counted either, or the totals would disagree with the lines
    // written.
    for (const std::string& Registro : B.Contadores().Registros())
      EXPECT_EQ(B.Contadores().Valor(Registro), 0) << Registro;
  }
  {
    SCOPED_TRACE("com dados");
    TBloco_0 B;
    TGeracaoBloco Geracao(B, 4);
    PreparaEntidade(B);
    PreencheDados(B);
    Linhas Esperadas = {Linha0000, "|0001|0|"};
    Esperadas.insert(Esperadas.end(), LinhasDosDados.begin(), LinhasDosDados.end());
    // Fourteen data lines plus 0000, 0001 and 0990 itself.
    Esperadas.push_back("|0990|17|");
    const Linhas Escritas = Escreve(B, Geracao);
    EXPECT_EQ(Escritas, Esperadas);
    EXPECT_EQ(Geracao.Mensagens, SemMensagens);
    EXPECT_EQ(ConfereLinhas(Escritas, Versao(B)), SemMensagens);
    EXPECT_EQ(B.Registro0990().QTD_LIN_0, 17);
    // These add up to the fourteen data lines, so a new register in PreencheDados changes this
    // table, LinhasDosDados and both totals of 17.
    const struct {
      const char* Registro;
      int Quantidade;
    } Contagens[] = {
        {"0100", 1}, {"0110", 1}, {"0111", 1}, {"0140", 2}, {"0145", 1},
        {"0150", 3}, {"0190", 1}, {"0200", 2}, {"0206", 1}, {"0208", 1},
    };
    for (const auto& C : Contagens)
      EXPECT_EQ(B.Contadores().Valor(C.Registro), C.Quantidade) << C.Registro;
  }
}

// Writes the 0000 register alone, so the result is a single line and no block structure is needed
// around it.
TEST(Bloco0Contribuicoes, Registro0000) {
  const struct {
    const char* Nome;
    std::function<void(TRegistro0000&)> Altera;
    std::string Linha;
  } Casos[] = {
      {"original guarda o recibo para si", [](TRegistro0000& R) { R.NUM_REC_ANTERIOR = "123"; },
       Linha0000},
      {"retificadora escreve o recibo",
       [](TRegistro0000& R) {
         R.TIPO_ESCRIT = teRetificadora;
         // The same receipt number that an original filing keeps out of its line is printed here,
         // because the type is now a rectification.
         R.NUM_REC_ANTERIOR = "123";
       },
       "|0000|003|1||123|01012020|31012020|Empresa Teste Ltda|11222333000181|SP|3550308||00|2|"},
      {"tipo de escrituração fora da lista",
       [](TRegistro0000& R) {
         // A value outside the known types leaves the type field empty instead of raising, and the
         // receipt is omitted as for an original.
         R.TIPO_ESCRIT = static_cast<TEPCTipoEscrit>(2);
         R.NUM_REC_ANTERIOR = "123";
       },
       "|0000|003||||01012020|31012020|Empresa Teste Ltda|11222333000181|SP|3550308||00|2|"},
      {"códigos e SUFRAMA de 8 dígitos",
       [](TRegistro0000& R) {
         R.COD_VER = vlVersao002A;
         R.IND_SIT_ESP = seEncerramento;
         // Eight digits are padded on the left to nine: 12345678 becomes 012345678.
         R.SUFRAMA = "12345678";
         R.IND_NAT_PJ = npNenhuma;
         R.IND_ATIV = atOutros;
       },
       "|0000|002|0|4||01012020|31012020|Empresa Teste Ltda|11222333000181|SP|3550308|"
       "012345678||9|"},
      {"natureza SCP e atividade imobiliária",
       [](TRegistro0000& R) {
         R.IND_NAT_PJ = npSCP;
         R.IND_ATIV = atImobiliaria;
       },
       "|0000|003|0|||01012020|31012020|Empresa Teste Ltda|11222333000181|SP|3550308||05|4|"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TBloco_0 B;
    TGeracaoBloco Geracao(B);
    PreparaEntidade(B);
    C.Altera(B.PegaRegistro0000Contrib());
    B.WriteRegistro0000();
    EXPECT_EQ(Geracao.Linhas(), Linhas{C.Linha});
  }
}

// The version decides both the number of fields in 0110 and which are filled. From 003 on there is
// a fourth field, filled in the cumulative cases except for a financial activity. Under 001 the
// apportionment method is printed even for cumulative incidence, while 002 and 003 leave it empty.
// 0111 appears with proportional apportionment when the incidence is not purely cumulative.
TEST(Bloco0Contribuicoes, Registro0110ConformeAVersao) {
  const std::string Linha0111 = "|0111|0,00|0,00|0,00|0,00|0,00|";
  const struct {
    TVEZuCodVer Versao;
    TEPCCodIncTrib IncTrib;
    TEPCIndAproCred AproCred;
    TEPCIndAtiv Atividade;
    Linhas Esperadas;  // after 0001
  } Casos[] = {
      {vlVersao003, citCumulativo, iacApropriacaoDireta, atComercio, {"|0110|2||1|1|"}},
      {vlVersao003, citCumulativo, iacRateioProporcional, atComercio, {"|0110|2||1|1|"}},
      {vlVersao003, citCumulativo, iacApropriacaoDireta, atFinanceira, {"|0110|2||1||"}},
      {vlVersao003, citNaoCumulativo, iacApropriacaoDireta, atComercio, {"|0110|1|1|1||"}},
      {vlVersao003,
       citNaoCumulativo,
       iacRateioProporcional,
       atComercio,
       {"|0110|1|2|1||", Linha0111}},
      {vlVersao006, citAmbos, iacRateioProporcional, atComercio, {"|0110|3|2|1||", Linha0111}},
      {vlVersao002, citCumulativo, iacRateioProporcional, atComercio, {"|0110|2||1|"}},
      {vlVersao002A, citAmbos, iacRateioProporcional, atComercio, {"|0110|3|2|1|", Linha0111}},
      {vlVersao001, citCumulativo, iacRateioProporcional, atComercio, {"|0110|2|2|1|"}},
      {vlVersao001,
       citNaoCumulativo,
       iacRateioProporcional,
       atComercio,
       {"|0110|1|2|1|", Linha0111}},
  };
  for (const auto& C : Casos) {
    // std::to_string prints the numeric values of the enumerators, which need not match the codes
    // in the expected lines.
    SCOPED_TRACE(CodVerToStr(C.Versao) + " " + std::to_string(C.IncTrib) + " " +
                 std::to_string(C.AproCred) + " " + std::to_string(C.Atividade));
    TBloco_0 B;
    TGeracaoBloco Geracao(B);
    PreparaEntidade(B, C.Versao);
    B.PegaRegistro0000Contrib().IND_ATIV = C.Atividade;
    TRegistro0110& R = B.PegaRegistro0110Contrib();
    R.COD_INC_TRIB = C.IncTrib;
    R.IND_APRO_CRED = C.AproCred;
    R.IND_REG_CUM = ircCaixa;
    const Linhas Escritas = Escreve(B, Geracao);
    // The three extra lines are 0000, 0001 and 0990. Stopping here on a mismatch keeps the
    // iterator arithmetic below within the vector.
    ASSERT_EQ(Escritas.size(), C.Esperadas.size() + 3);
    EXPECT_EQ(Linhas(Escritas.begin() + 2, Escritas.end() - 1), C.Esperadas);
    // Two expected lines mean that 0111 follows 0110; with one line its counter must stay at zero.
    EXPECT_EQ(B.Contadores().Valor("0111"), C.Esperadas.size() == 2 ? 1 : 0);
    EXPECT_EQ(ConfereLinhas(Escritas, Versao(B)), SemMensagens);
  }
}

// A failed check adds a message but never drops or corrects the line, so wrong values are expected
// in the output as they were given.
TEST(Bloco0Contribuicoes, ConferenciasAvisamEALinhaSaiAssimMesmo) {
  // Index 0 is the participant with a CNPJ, 1 the one with a CPF, 2 the foreign one with neither.
  // The reference return type makes the edits reach the block.
  const auto Participante = [](TBloco_0& B, int I) -> TRegistro0150& {
    return B.PegaRegistro0001Contrib().Registro0140.Items(0).Registro0150.Items(I);
  };
  const auto Contador = [](TBloco_0& B) -> TRegistro0100& {
    return B.PegaRegistro0001Contrib().Registro0100.Items(0);
  };
  const struct {
    const char* Nome;
    // Runs after the block is filled and spoils one check at a time, so a single message is
    // expected. The wrong CNPJ and CPF values differ from valid ones in the last check digit
    // alone.
    std::function<void(TBloco_0&)> Altera;
    Linhas Mensagens;
    std::string Linha;  // a line the file must hold
  } Casos[] = {
      {"CNPJ da entidade",
       [](TBloco_0& B) { B.PegaRegistro0000Contrib().CNPJ = "11222333000180"; },
       {"(0-0000) ENTIDADE: O CNPJ \"11222333000180\" digitado é inválido!"},
       "|0000|003|0|||01012020|31012020|Empresa Teste Ltda|11222333000180|SP|3550308||00|2|"},
      {"UF da entidade",
       [](TBloco_0& B) { B.PegaRegistro0000Contrib().UF = "XX"; },
       {"(0-0000) ENTIDADE: A UF \"XX\" digitada é inválido!"},
       ""},
      {"município da entidade",
       [](TBloco_0& B) { B.PegaRegistro0000Contrib().COD_MUN = 1234567; },
       {"(0-0000) ENTIDADE: O código do município \"1234567\" digitado é inválido!"},
       ""},
      {"contador sem CPF nem CNPJ",
       [&](TBloco_0& B) {
         // Both must be empty to draw the message; the standard data has just a CPF and passes.
         Contador(B).CPF = "";
         Contador(B).CNPJ = "";
       },
       {"(0-0100) CONTADOR Contador: O CNPJ/CPF é obrigatório!"},
       ""},
      {"contador sem CRC",
       [&](TBloco_0& B) { Contador(B).CRC = ""; },
       {"(0-0100) CONTADOR Contador: O CRC é obrigatório!"},
       ""},
      {"CPF do contador",
       [&](TBloco_0& B) { Contador(B).CPF = "11144477736"; },
       {"(0-0100) CONTADOR Contador: O CPF \"11144477736\" digitado é inválido!"},
       ""},
      {"CNPJ do contador",
       [&](TBloco_0& B) { Contador(B).CNPJ = "11222333000180"; },
       {"(0-0100) CONTADOR Contador: O CNPJ \"11222333000180\" digitado é inválido!"},
       ""},
      {"município do contador",
       [&](TBloco_0& B) { Contador(B).COD_MUN = 0; },
       {"(0-0100) CONTADOR Contador: O código do município \"0\" digitado é inválido!"},
       "|0100|Contador|11144477735|1SP123456||01310100|Av Paulista|1000||Bela Vista|1133334444|"
       "|c@x.com|0000000|"},
      {"contador sem nome",
       [&](TBloco_0& B) { Contador(B).NOME = ""; },
       {"(0-0100) CONTADOR: O nome do contabilista/escritório é obrigatório!"},
       ""},
      {"CNPJ do participante",
       [&](TBloco_0& B) { Participante(B, 0).CNPJ = "11222333000180"; },
       {"(0-0150) P1-Cliente, o CNPJ \"11222333000180\" digitado é inválido!"},
       ""},
      {"CPF do participante",
       [&](TBloco_0& B) { Participante(B, 1).CPF = "11144477736"; },
       {"(0-0150) P2-Cliente Dois, o CPF \"11144477736\" digitado é inválido!"},
       ""},
      {"participante sem nome",
       [&](TBloco_0& B) { Participante(B, 2).NOME = ""; },
       {"(0-0150) O nome do participante é obrigatório!"},
       "|0150|P3||0249||||||Rua A||||"},
      {"gênero de um dígito",
       [](TBloco_0& B) {
         // The one-digit genre is reported and still written as "7", without padding.
         B.PegaRegistro0001Contrib().Registro0140.Items(0).Registro0200.Items(0).COD_GEN = "7";
       },
       {"(0-0200) O código do gênero \"7\" digitado é inválido!"},
       "|0200|1|Gasolina|789||UN|00|27101259||7||18,00|"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TBloco_0 B;
    TGeracaoBloco Geracao(B);
    PreparaEntidade(B);
    PreencheDados(B);
    C.Altera(B);
    const Linhas Escritas = Escreve(B, Geracao);
    EXPECT_EQ(Geracao.Mensagens, C.Mensagens);
    // Same seventeen lines as for valid data, which shows that no register was lost to a failed
    // check.
    EXPECT_EQ(Escritas.size(), 17u);
    // Cases with an empty Linha check just the messages and the line count.
    if (!C.Linha.empty()) {
      EXPECT_NE(std::find(Escritas.begin(), Escritas.end(), C.Linha), Escritas.end()) << C.Linha;
    }
  }
}
