/*
 * Drives the writer of block 0 from a filled model to text lines and compares these with literal
 * expected ones. PreparaEntidade gives a valid register 0000 and period, PreencheDados adds the
 * other registers, and Escreve then opens, writes and closes the block. Around that path the tests
 * vary period, layout and activity, spoil data to see the messages that reach OnError, and hook
 * events that add, change or empty lines. Model, lines and counters live in the same block object,
 * so the data goes in before Escreve, and LimpaBloco empties them before a second generation.
 */
#include "fiscal/sped/icmsipi/Bloco_0.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/fiscal/sped/icmsipi/AuxiliarICMSIPI.h"
#include "tests/fiscal/sped/icmsipi/LeiauteICMSIPI.h"

using namespace SPEDFiscal;

namespace {

using Linhas = std::vector<std::string>;

// A block with data whose every check passes.
void PreencheDados(TBloco_0& B) {
  B.PegaRegistro0001().IND_MOV = imComDados;
  B.PegaRegistro0002().CLAS_ESTAB_IND = "05";
  TRegistro0005& R0005 = B.PegaRegistro0005();
  R0005.FANTASIA = "Teste";
  R0005.CEP = "01310100";
  R0005.END = "Av Paulista";
  R0005.NUM = "1000";
  R0005.BAIRRO = "Bela Vista";
  R0005.FONE = "1133334444";
  TRegistro0100& R0100 = B.PegaRegistro0100();
  R0100.NOME = "Contador";
  R0100.CPF = "11144477735";
  R0100.CRC = "SP123";
  // Seven digits on purpose: the expected 0100 line has 01310100, so the writer must restore the
  // leading zero.
  R0100.CEP = "1310100";
  R0100.COD_MUN = 3550308;
  CriaParticipantes([&]() -> TRegistro0150& { return B.CriaRegistro0150(); });
  TRegistro0190& R0190 = B.CriaRegistro0190();
  R0190.UNID = "UN";
  R0190.DESCR = "Unidade";
  TRegistro0200& R0200 = B.CriaRegistro0200();
  R0200.COD_ITEM = "1";
  R0200.DESCR_ITEM = "Produto";
  R0200.COD_BARRA = "789";
  R0200.UNID_INV = "UN";
  R0200.COD_NCM = "12345678";
  // One digit on purpose: the line must show 07, and CodigoDoGeneroCompletadoComZeros expects the
  // padded value back in the model as well.
  R0200.COD_GEN = "7";
  R0200.ALIQ_ICMS = Exato("18.0");
  R0200.CEST = "1234567";
  // The conversion goes to the item created last, so it has to come before Servico. Created after
  // it, the 0220 line would follow item 2 instead of item 1.
  TRegistro0220& R0220 = B.CriaRegistro0220();
  R0220.UNID_CONV = "CX";
  R0220.FAT_CONV = Exato("12");
  R0220.COD_BARRA = "7891";
  TRegistro0200& Servico = B.CriaRegistro0200();
  Servico.COD_ITEM = "2";
  Servico.DESCR_ITEM = "Serviço";
  Servico.UNID_INV = "UN";
  Servico.TIPO_ITEM = tiOutras;
  TRegistro0400& R0400 = B.CriaRegistro0400();
  R0400.COD_NAT = "1";
  R0400.DESCR_NAT = "Venda";
}

// Register 0001 brings out the registers below it, and 0990 has to come last because it carries
// the line total.
Linhas Escreve(TBloco_0& B) {
  B.WriteRegistro0000();
  B.WriteRegistro0001();
  B.WriteRegistro0990();
  return B.Linhas();
}

// The independent check takes the layout as a number, which is the enumerator plus one:
// vlVersao013 goes in as 13. The period comes from the block, not from register 0000, so both must
// have been set alike, as PreparaEntidade does.
TContextoSPED Contexto(const TBloco_0& B) {
  const TRegistro0000& R = B.Registro0000();
  return {R.COD_VER + 1, IndPerfilToStr(R.IND_PERFIL), B.DT_INI, B.DT_FIN};
}

}  // namespace

// The first table covers blocks without data, where period and activity decide whether 0002
// appears; the second covers full blocks, where the item lines change with layout and period.
TEST(Bloco0, LinhasConformeOPeriodoEAVersao) {
  const std::string Abertura2019 =
      "|0000|013|0|01122019|31122019|Empresa Teste Ltda|11222333000181||SP|110042490114|"
      "3550308|||A|0|";
  const std::string Abertura2020 =
      "|0000|013|0|01012020|31012020|Empresa Teste Ltda|11222333000181||SP|110042490114|"
      "3550308|||A|0|";
  // Lines that both full cases share. There is no 0002 among them, because PreparaEntidade leaves
  // the activity as atOutros.
  const Linhas Dados = {
      "|0005|Teste|01310100|Av Paulista|1000||Bela Vista|1133334444|||",
      "|0100|Contador|11144477735|SP123||01310100||||||||3550308|",
      "|0150|P1|Cliente|1058|11222333000181|||3304557||Rua A||||",
      "|0150|P2|Cliente Dois|01058||11144477735||3304557||Rua A||||",
      "|0150|P3|Foreign Ltd|0249||||9999999||Rua A||||",
      "|0190|UN|Unidade|",
  };
  // Register 0002 is expected for the industrial taxpayer of January 2020, which makes the total
  // 4. In December 2019, or with another activity, the same data gives 3 lines.
  const struct {
    const char* Nome;
    TDateTime Inicio, Fim;
    TEFDCodVer Versao;
    TEFDIndAtiv Atividade;
    bool ComDados;
    Linhas Esperadas;
  } Casos[] = {
      {"sem dados, industrial, 2019", EncodeDate(2019, 12, 1), EncodeDate(2019, 12, 31),
       vlVersao013, atIndustrial, false, {Abertura2019, "|0001|1|", "|0990|3|"}},
      {"sem dados, industrial, 2020", EncodeDate(2020, 1, 1), EncodeDate(2020, 1, 31),
       vlVersao013, atIndustrial, false, {Abertura2020, "|0001|1|", "|0002|05|", "|0990|4|"}},
      {"sem dados, outra atividade, 2020", EncodeDate(2020, 1, 1), EncodeDate(2020, 1, 31),
       vlVersao013, atOutros, false,
       {"|0000|013|0|01012020|31012020|Empresa Teste Ltda|11222333000181||SP|110042490114|"
        "3550308|||A|1|",
        "|0001|1|", "|0990|3|"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TBloco_0 B;
    PreparaEntidade(B, C.Inicio, C.Fim, C.Versao);
    B.PegaRegistro0000().IND_ATIV = C.Atividade;
    // Filled in for all three cases, so a missing 0002 line comes from the period or the activity
    // and not from missing data.
    B.PegaRegistro0002().CLAS_ESTAB_IND = "05";
    EXPECT_EQ(Escreve(B), C.Esperadas);
    EXPECT_EQ(ConfereTextoSPED(JuntaLinhas(B.Linhas()), LeiauteICMSIPI(), Contexto(B)),
              std::vector<std::string>{});
  }

  // From 2016-12 with layout 015 to 2017-01 with layout 016 two fields appear: the CEST 1234567 at
  // the end of 0200 and the bar code 7891 at the end of 0220. The model is the same in both, so
  // the writer has to leave out what the older layout lacks.
  const struct {
    const char* Nome;
    TDateTime Inicio, Fim;
    TEFDCodVer Versao;
    Linhas Itens;
  } ComDados[] = {
      {"2016-12, versão 015", EncodeDate(2016, 12, 1), EncodeDate(2016, 12, 31), vlVersao015,
       {"|0200|1|Produto|789||UN|00|12345678||07||18,00|", "|0220|CX|12,000000|",
        "|0200|2|Serviço|||UN|99||||||"}},
      {"2017-01, versão 016", EncodeDate(2017, 1, 1), EncodeDate(2017, 1, 31), vlVersao016,
       {"|0200|1|Produto|789||UN|00|12345678||07||18,00|1234567|", "|0220|CX|12,000000|7891|",
        "|0200|2|Serviço|||UN|99|||||||"}},
  };
  for (const auto& C : ComDados) {
    SCOPED_TRACE(C.Nome);
    TBloco_0 B;
    PreparaEntidade(B, C.Inicio, C.Fim, C.Versao);
    PreencheDados(B);
    const Linhas Escritas = Escreve(B);
    // The 0000 line is taken from the output itself, so this comparison says nothing about it; the
    // first table and the independent check cover that register.
    Linhas Esperadas = {Escritas.at(0), "|0001|0|"};
    Esperadas.insert(Esperadas.end(), Dados.begin(), Dados.end());
    Esperadas.insert(Esperadas.end(), C.Itens.begin(), C.Itens.end());
    Esperadas.push_back("|0400|1|Venda|");
    // 13 counts the 0990 line too: 0000, 0001, 0005, 0100, three 0150, 0190, two 0200, 0220, 0400
    // and 0990.
    Esperadas.push_back("|0990|13|");
    EXPECT_EQ(Escritas, Esperadas);
    EXPECT_EQ(B.PegaRegistro0990().QTD_LIN_0, 13);
    const TContadoresRegistro& N = B.Contadores();
    EXPECT_EQ(N.Valor("0005"), 1);
    EXPECT_EQ(N.Valor("0150"), 3);
    EXPECT_EQ(N.Valor("0190"), 1);
    EXPECT_EQ(N.Valor("0200"), 2);
    EXPECT_EQ(N.Valor("0220"), 1);
    EXPECT_EQ(N.Valor("0400"), 1);
    // A register with no lines reads as zero.
    EXPECT_EQ(N.Valor("0500"), 0);
    EXPECT_EQ(ConfereTextoSPED(JuntaLinhas(Escritas), LeiauteICMSIPI(), Contexto(B)),
              std::vector<std::string>{});
  }
}

TEST(Bloco0, CodigoDoGeneroCompletadoComZeros) {
  TBloco_0 B;
  PreparaEntidade(B, EncodeDate(2019, 1, 1), EncodeDate(2019, 1, 31), vlVersao013);
  PreencheDados(B);
  // A third item, at index 2, with no genre: padding must not turn an empty code into 00, nor may
  // the check complain of it.
  B.CriaRegistro0200().COD_GEN = "";
  std::vector<std::string> Mensagens;
  B.OnError = [&](const std::string& M) { Mensagens.push_back(M); };
  Escreve(B);
  // Writing changes the model: the code given as 7 is stored back as 07.
  EXPECT_EQ(B.Registro0200().Items(0).COD_GEN, "07");
  EXPECT_EQ(B.Registro0200().Items(2).COD_GEN, "");
  EXPECT_EQ(Mensagens, std::vector<std::string>{});
}

// Each case spoils a valid block and lists the messages expected, in order. One bad value can
// bring several: the state XX also fails the state registration and the CEP, since both are
// checked against the state. The messages do not stop the writing.
TEST(Bloco0, ConferenciasInformamOnError) {
  const struct {
    const char* Nome;
    std::function<void(TBloco_0&)> Altera;
    std::vector<std::string> Mensagens;
  } Casos[] = {
      {"tudo válido", [](TBloco_0&) {}, {}},
      {"CNPJ da entidade", [](TBloco_0& B) { B.PegaRegistro0000().CNPJ = "11222333000182"; },
       {"(0-0000) ENTIDADE: O CNPJ \"11222333000182\" digitado é inválido!"}},
      {"CPF da entidade", [](TBloco_0& B) { B.PegaRegistro0000().CPF = "11144477734"; },
       {"(0-0000) ENTIDADE: O CPF \"11144477734\" digitado é inválido!"}},
      {"UF da entidade", [](TBloco_0& B) { B.PegaRegistro0000().UF = "XX"; },
       {"(0-0000) ENTIDADE: A UF \"XX\" digitada é inválido!",
        "(0-0000) ENTIDADE: A inscrição estadual \"110042490114\" digitada é inválida!",
        "(0-0005) COMPLEMENTO DA ENTIDADE \"Teste\": O CEP \"01310100\" digitada é inválido "
        "para a unidade de federação \"XX\"!"}},
      {"IE da entidade", [](TBloco_0& B) { B.PegaRegistro0000().IE = "110042490115"; },
       {"(0-0000) ENTIDADE: A inscrição estadual \"110042490115\" digitada é inválida!"}},
      {"IE vazia", [](TBloco_0& B) { B.PegaRegistro0000().IE = ""; },
       {"(0-0000) ENTIDADE: A inscrição estadual \"\" digitada é inválida!"}},
      {"município da entidade", [](TBloco_0& B) { B.PegaRegistro0000().COD_MUN = 1234567; },
       {"(0-0000) ENTIDADE: O código do município \"1234567\" digitado é inválido!"}},
      {"classificação do industrial",
       [](TBloco_0& B) {
         // Both changes are needed: the classification is demanded from an industrial taxpayer,
         // and PreencheDados has already given one.
         B.PegaRegistro0000().IND_ATIV = atIndustrial;
         B.PegaRegistro0002().CLAS_ESTAB_IND = "";
       },
       {"(0-0002) Contribuinte Industrial ou equiparado a industrial deve ser informada a "
        "classificação do estabelecimento conforme tabela 4.5.5!"}},
      {"CEP de outro estado", [](TBloco_0& B) { B.PegaRegistro0005().CEP = "20040020"; },
       {"(0-0005) COMPLEMENTO DA ENTIDADE \"Teste\": O CEP \"20040020\" digitada é inválido "
        "para a unidade de federação \"SP\"!"}},
      {"CPF do contador", [](TBloco_0& B) { B.PegaRegistro0100().CPF = "11144477734"; },
       {"(0-0100) CONTADOR: Contador, o CPF \"11144477734\" digitado é inválido!"}},
      {"CNPJ do contador", [](TBloco_0& B) { B.PegaRegistro0100().CNPJ = "11222333000182"; },
       {"(0-0100) CONTADOR: Contador, o CNPJ \"11222333000182\" digitado é inválido!"}},
      {"município do contador", [](TBloco_0& B) { B.PegaRegistro0100().COD_MUN = 0; },
       {"(0-0100) CONTADOR: Contador, o código do município \"0\" digitado é inválido!"}},
      {"nome do contador", [](TBloco_0& B) { B.PegaRegistro0100().NOME = ""; },
       {"(0-0100) CONTADOR: O nome do contabilista/escritório é obrigatório!"}},
      {"CNPJ do participante",
       [](TBloco_0& B) { B.PegaRegistro0001().Registro0150.Items(0).CNPJ = "11222333000182"; },
       {"(0-0150) P1-Cliente, o CNPJ \"11222333000182\" digitado é inválido!"}},
      {"CPF do participante",
       [](TBloco_0& B) { B.PegaRegistro0001().Registro0150.Items(1).CPF = "11144477734"; },
       {"(0-0150) P2-Cliente Dois, o CPF \"11144477734\" digitado é inválido!"}},
      {"nome do participante",
       [](TBloco_0& B) { B.PegaRegistro0001().Registro0150.Items(0).NOME = ""; },
       {"(0-0150) O nome do participante com CPF/CNPJ 11222333000181 é obrigatório!"}},
      {"endereço do participante",
       [](TBloco_0& B) { B.PegaRegistro0001().Registro0150.Items(1).END = ""; },
       {"(0-150) O Endereço do participante \"P2 - Cliente Dois - CPF/CNPJ 11144477735\" é "
        "obrigatório!"}},
      {"gênero do item",
       [](TBloco_0& B) { B.PegaRegistro0001().Registro0200.Items(0).COD_GEN = "AB"; },
       {"(0-0200) O código do gênero \"AB\" digitado é inválido! Produto 789 Produto"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TBloco_0 B;
    PreparaEntidade(B, EncodeDate(2020, 1, 1), EncodeDate(2020, 1, 31), vlVersao013);
    PreencheDados(B);
    C.Altera(B);
    std::vector<std::string> Mensagens;
    B.OnError = [&](const std::string& M) { Mensagens.push_back(M); };
    // The 13 lines of a full block, plus one when the taxpayer is industrial, as 0002 is then
    // written in this period, even with its classification empty. The comparison gives a bool,
    // which adds as 0 or 1.
    EXPECT_EQ(Escreve(B).size(), 13u + (B.Registro0000().IND_ATIV == atIndustrial));
    EXPECT_EQ(Mensagens, C.Mensagens);
  }
}

// A before or after event may supply a line of its own, while a write event edits the record's
// line before it is closed with a pipe. June 2010 is chosen because 0600 events already fire in it
// and 0500 events do not.
TEST(Bloco0, EventosDeEscrita) {
  TBloco_0 B;
  PreparaEntidade(B, EncodeDate(2010, 6, 1), EncodeDate(2010, 6, 30), vlVersao003);
  PreencheDados(B);
  std::map<std::string, int> Chamadas;
  // Builds a handler that counts its calls under Nome and replaces the line with Linha. The
  // returned handler outlives this call, so it holds Nome and Linha by value; Chamadas is held by
  // reference and must outlive the block's use of it.
  const auto Conta = [&](const char* Nome, std::string Linha = "") {
    return [&Chamadas, Nome, Linha](std::string& ALinha) {
      ++Chamadas[Nome];
      ALinha = Linha;
    };
  };
  B.OnBeforeWriteRegistro0000 = Conta("antes 0000", "|XXXX|1");
  B.OnWriteRegistro0000 = [](std::string& L) { L += "|Y"; };
  B.OnBeforeWriteRegistro0200 = Conta("antes 0200");
  B.OnWriteRegistro0200 = Conta("na 0200");  // empties every 0200 line
  B.OnAfterWriteRegistro0200 = Conta("depois 0200");
  // No 0206 exists in the model, yet its events fire once per 0200 item, hence the 2 calls
  // expected below.
  B.OnBeforeWriteRegistro0206 = Conta("antes 0206");
  B.OnAfterWriteRegistro0206 = Conta("depois 0206");
  B.OnBeforeWriteRegistro0500 = Conta("antes 0500");
  B.OnBeforeWriteRegistro0600 = Conta("antes 0600");
  B.OnAfterWriteRegistro0600 = Conta("depois 0600", "|ZZZZ");
  B.OnAfterWriteRegistro0990 = Conta("depois 0990", "|FIM");

  const Linhas Escritas = Escreve(B);
  EXPECT_EQ(Escritas.front(), "|XXXX|1|");
  EXPECT_TRUE(Escritas.at(1).ends_with("|A|1|Y|"));
  EXPECT_EQ(Escritas.back(), "|FIM|");
  // The total is the same 13 as in LinhasConformeOPeriodoEAVersao, although events have added
  // lines and emptied others.
  EXPECT_EQ(Escritas.at(Escritas.size() - 2), "|0990|13|");
  EXPECT_EQ(Escritas.at(Escritas.size() - 3), "|ZZZZ|");
  for (const std::string& L : Escritas) EXPECT_FALSE(L.starts_with("|0200|"));
  // Emptied lines vanish from the text, but both items still count in the register counter.
  EXPECT_EQ(B.Contadores().Valor("0200"), 2);
  // The whole map is compared, so the missing key for 0500 proves that its event did not fire.
  // Reading that key with brackets beforehand would insert it and break the comparison.
  EXPECT_EQ(Chamadas, (std::map<std::string, int>{{"antes 0000", 1},
                                                  {"antes 0200", 1},
                                                  {"na 0200", 2},
                                                  {"depois 0200", 1},
                                                  {"antes 0206", 2},
                                                  {"depois 0206", 2},
                                                  {"antes 0600", 1},
                                                  {"depois 0600", 1},
                                                  {"depois 0990", 1}}));

  // The handlers survive the clearing. With the period starting in July 2010 the 0500 event fires,
  // the 0200 one fires even with no items, and the 0206 one does not, as it depends on an item.
  B.LimpaBloco();
  B.DT_INI = EncodeDate(2010, 7, 1);
  B.PegaRegistro0001().IND_MOV = imComDados;
  Chamadas.clear();
  Escreve(B);
  EXPECT_EQ(Chamadas["antes 0500"], 1);
  EXPECT_EQ(Chamadas["antes 0200"], 1);
  EXPECT_EQ(Chamadas["antes 0206"], 0);
}

TEST(Bloco0, LimpaBlocoRecomecaOModelo) {
  TBloco_0 B;
  PreparaEntidade(B, EncodeDate(2019, 1, 1), EncodeDate(2019, 1, 31), vlVersao013);
  PreencheDados(B);
  Escreve(B);
  B.LimpaBloco();
  EXPECT_TRUE(B.Linhas().empty());
  EXPECT_TRUE(B.Registro0200().Vazia());
  EXPECT_EQ(B.Registro0000().NOME, "");
  EXPECT_EQ(B.PegaRegistro0001().IND_MOV, imSemDados);
  EXPECT_EQ(B.PegaRegistro0990().QTD_LIN_0, 0);
  EXPECT_EQ(B.Contadores().Valor("0150"), 0);
  // A cleared block can be written again and shows the model's defaults: layout 001, empty dates,
  // a zero municipality as seven zeros, profile A.
  EXPECT_EQ(Escreve(B),
            (Linhas{"|0000|001|0||||||||0000000|||A|0|", "|0001|1|", "|0990|3|"}));
}
