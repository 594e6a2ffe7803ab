/*
 * Checks the text of block A of an SPED PIS/COFINS file, where establishments (A010) hold service
 * documents (A100), which hold items (A170) and other details. Registers are created from the top
 * down, because each Cria call needs its parent to exist already. GravaRegistroA001 then writes
 * the whole tree and GravaRegistroA990 the line count, with a TGeracaoBloco collecting lines and
 * messages. Writing also changes the model: document lists are emptied, and a cancelled document
 * loses some of its fields.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fiscal/sped/contribuicoes/Bloco_A.h"
#include "tests/fiscal/sped/contribuicoes/AuxiliarContribuicoes.h"

using namespace SPEDPisCofins;

namespace {

using Linhas = std::vector<std::string>;

// Writes one document as the establishment's loop does, without emptying the list.
class TBlocoADocumento : public TBloco_A {
public:
  using TBloco_A::GravaRegistroA100;
};

// Needs an A010 in the block. The reference points into the establishment's list, which writing
// the whole block empties, so it must not be used after GravaRegistroA001.
TRegistroA100& NovoDocumento(TBloco_A& B, const char* Numero) {
  TRegistroA100& R = B.CriaRegistroA100();
  R.IND_OPER = ioServicoPrestado;
  R.COD_PART = "P1";
  R.SER = "1";
  R.NUM_DOC = Numero;
  R.CHV_NFSE = "ABC";
  R.DT_DOC = EncodeDate(2023, 3, 10);
  R.DT_EXE_SERV = EncodeDate(2023, 3, 9);
  R.VL_DOC = Exato("100.0");
  R.IND_PGTO = ipPrazo;
  R.VL_ISS = Exato("5.0");
  return R;
}

// Needs an A100 in the block; items created before the next document belong to the earlier one.
// Status codes, discount and credit fields keep their defaults, which LinhaItem spells out.
TRegistroA170& NovoItem(TBloco_A& B, int Numero) {
  TRegistroA170& R = B.CriaRegistroA170();
  R.NUM_ITEM = Numero;
  R.COD_ITEM = "1";
  R.VL_ITEM = Exato("100.0");
  R.VL_BC_PIS = Exato("100.0");
  R.ALIQ_PIS = Exato("0.65");
  R.VL_PIS = Exato("0.65");
  R.VL_BC_COFINS = Exato("100.0");
  R.ALIQ_COFINS = Exato("3.0");
  R.VL_COFINS = Exato("3.0");
  return R;
}

// Just the item number varies. Rates have four decimals and amounts two, so 0.65% of 100 reads
// 0,6500 and then 0,65.
std::string LinhaItem(int Numero) {
  return "|A170|" + std::to_string(Numero) +
         "|1||100,00|0,00||0|01|100,00|0,6500|0,65|01|100,00|3,0000|3,00|||";
}

// The seven 0,00 fields are amounts that NovoDocumento leaves unset; a regular document prints
// them as zero.
const std::string LinhaDocumento1 =
    "|A100|1|0|P1|00|1||1|ABC|10032023|09032023|100,00|1|0,00|0,00|0,00|0,00|0,00|0,00|0,00|5,00|";

}  // namespace

TEST(BlocoAContribuicoes, SemDadosMesmoComEstabelecimentos) {
  TBloco_A B;
  TGeracaoBloco Geracao(B);
  // Set before anything is created, and creating registers does not switch it back.
  B.PegaRegistroA001().IND_MOV = imSemDados;
  B.CriaRegistroA010().CNPJ = "11222333000181";
  NovoDocumento(B, "1");
  B.GravaRegistroA001();
  B.GravaRegistroA990();
  const Linhas Escritas = Geracao.Linhas();
  EXPECT_EQ(Escritas, (Linhas{"|A001|1|", "|A990|2|"}));
  EXPECT_EQ(ConfereLinhas(Escritas), SemMensagens);
  EXPECT_EQ(B.Contadores().Valor("A010"), 0);
}

TEST(BlocoAContribuicoes, EstabelecimentoComDocumentosEItens) {
  TBloco_A B;
  TGeracaoBloco Geracao(B);
  TRegistroA010& Estabelecimento = B.CriaRegistroA010();
  Estabelecimento.CNPJ = "11222333000181";
  NovoDocumento(B, "1");
  // Created between the two documents, so all three items are expected under the first, and the
  // second has none.
  for (int I = 1; I <= 3; ++I) NovoItem(B, I);
  NovoDocumento(B, "2");
  B.GravaRegistroA001();
  B.GravaRegistroA990();
  const Linhas Escritas = Geracao.Linhas();
  EXPECT_EQ(Escritas,
            (Linhas{"|A001|0|", "|A010|11222333000181|", LinhaDocumento1, LinhaItem(1),
                    LinhaItem(2), LinhaItem(3),
                    "|A100|1|0|P1|00|1||2|ABC|10032023|09032023|100,00|1|0,00|0,00|0,00|0,00|"
                    "0,00|0,00|0,00|5,00|",
                    "|A990|8|"}));
  EXPECT_EQ(ConfereLinhas(Escritas), SemMensagens);
  EXPECT_EQ(Geracao.Mensagens, SemMensagens);
  // With A001 and A990 these six registers make up the 8 lines counted at the end.
  const struct {
    const char* Registro;
    int Quantidade;
  } Contagens[] = {{"A010", 1}, {"A100", 2}, {"A110", 0}, {"A111", 0}, {"A120", 0}, {"A170", 3}};
  for (const auto& C : Contagens)
    EXPECT_EQ(B.Contadores().Valor(C.Registro), C.Quantidade) << C.Registro;
  // The establishment itself survives writing, but its documents do not.
  EXPECT_TRUE(Estabelecimento.RegistroA100.Vazia());
}

TEST(BlocoAContribuicoes, ComplementosDoDocumento) {
  TBloco_A B;
  TGeracaoBloco Geracao(B);
  B.CriaRegistroA010().CNPJ = "11222333000181";
  TRegistroA100& Documento = NovoDocumento(B, "1");
  TRegistroA110& Informacao = Documento.RegistroA110.New();
  Informacao.COD_INF = "1";
  Informacao.TXT_COMPL = "Contrato 12";
  // Written as 1, 3, 9 and empty: having no process origin still yields an A111 line, with a blank
  // code.
  const TEPCIndProc Processos[] = {opJusticaFederal, opSecexRFB, opOutros, opNenhum};
  for (const TEPCIndProc P : Processos) {
    TRegistroA111& Processo = Documento.RegistroA111.New();
    Processo.NUM_PROC = "123";
    Processo.IND_PROC = P;
  }
  // The COFINS base and payment date are left unset on purpose: the amount is printed as 0,00 and
  // the date as an empty field.
  TRegistroA120& Importado = Documento.RegistroA120.New();
  Importado.VL_TOT_SERV = Exato("100.0");
  Importado.VL_BC_PIS = Exato("100.0");
  Importado.VL_PIS_IMP = Exato("1.65");
  Importado.DT_PAG_PIS = EncodeDate(2023, 3, 20);
  Importado.VL_COFINS_IMP = Exato("7.6");
  Importado.LOC_EXE_SERV = lesExterior;
  B.GravaRegistroA001();
  B.GravaRegistroA990();
  const Linhas Escritas = Geracao.Linhas();
  EXPECT_EQ(Escritas, (Linhas{"|A001|0|", "|A010|11222333000181|", LinhaDocumento1,
                              "|A110|1|Contrato 12|", "|A111|123|1|", "|A111|123|3|",
                              "|A111|123|9|", "|A111|123||",
                              "|A120|100,00|100,00|1,65|20032023|0,00|7,60||1|", "|A990|10|"}));
  EXPECT_EQ(ConfereLinhas(Escritas), SemMensagens);
  EXPECT_EQ(B.Contadores().Valor("A110"), 1);
  EXPECT_EQ(B.Contadores().Valor("A111"), 4);
  EXPECT_EQ(B.Contadores().Valor("A120"), 1);
}

// Cancelling blanks the NFS-e key, both dates, the payment indicator and the zero amounts, while
// the nonzero 100,00 and 5,00 stay. The writer makes this change in the register itself, so the
// model is checked after the text.
TEST(BlocoAContribuicoes, DocumentoCanceladoMudaNoModelo) {
  const struct {
    const char* Nome;
    TEPCCodSit Situacao;
    std::string Esperada;
  } Casos[] = {
      {"regular",
       csRegular,
       "|A100|1|0|P1|00|1||1|ABC|10032023|09032023|100,00|1|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"
       "5,00|"},
      {"cancelado", csCancelado, "|A100|1|0|P1|02|1||1||||100,00|||||||||5,00|"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TBlocoADocumento B;
    TGeracaoBloco Geracao(B);
    B.CriaRegistroA010();
    TRegistroA100& R = NovoDocumento(B, "1");
    R.COD_SIT = C.Situacao;
    R.VL_PIS = Exato("0.0");  // zero; the other zero values are unset
    NovoItem(B, 1).VL_DESC = Exato("0.0");
    // Called directly because GravaRegistroA001 would empty the list and leave R unusable for the
    // checks below.
    B.GravaRegistroA100(R);
    const Linhas Escritas = Geracao.Linhas();
    ASSERT_EQ(Escritas.size(), 2u);
    EXPECT_EQ(Escritas[0], C.Esperada);
    EXPECT_EQ(Escritas[1], LinhaItem(1));  // the items keep their zeros
    const bool Cancelado = C.Situacao == csCancelado;
    EXPECT_EQ(R.CHV_NFSE, Cancelado ? "" : "ABC");
    EXPECT_EQ(R.DT_DOC, Cancelado ? 0 : EncodeDate(2023, 3, 10));
    EXPECT_EQ(R.DT_EXE_SERV, Cancelado ? 0 : EncodeDate(2023, 3, 9));
    EXPECT_EQ(R.IND_PGTO, Cancelado ? ipNenhum : ipPrazo);
  }
}

// The CNPJ is fitted to 14 characters: 12 digits get two zeros on the left, and the fifteenth
// character is cut off. The message quotes the text as given, so the 15-character value is
// reported although its first 14 form a valid number.
TEST(BlocoAContribuicoes, CampoCnpjENaturezaDoCredito) {
  const struct {
    const char* Nome;
    std::function<void(TRegistroA010&, TRegistroA170&)> Preenche;
    std::string A010, A170;
    Linhas Mensagens;
  } Casos[] = {
      {"CNPJ de 12 dígitos",
       [](TRegistroA010& E, TRegistroA170&) { E.CNPJ = "112223330001"; },
       "|A010|00112223330001|",
       LinhaItem(1),
       {"(A-010) ESTABELECIMENTO: O CNPJ \"112223330001\" digitado é inválido!"}},
      {"CNPJ de 15 caracteres",
       [](TRegistroA010& E, TRegistroA170&) { E.CNPJ = "112223330001819"; },
       "|A010|11222333000181|",
       LinhaItem(1),
       {"(A-010) ESTABELECIMENTO: O CNPJ \"112223330001819\" digitado é inválido!"}},
      {"natureza 13 e origem importação",
       [](TRegistroA010&, TRegistroA170& I) {
         I.NAT_BC_CRED = nbc13;
         I.IND_ORIG_CRED = iocImportacao;
       },
       "|A010|11222333000181|",
       "|A170|1|1||100,00|0,00|13|1|01|100,00|0,6500|0,65|01|100,00|3,0000|3,00|||",
       {}},
      {"natureza 18 sem origem, CST sem código",
       [](TRegistroA010&, TRegistroA170& I) {
         I.NAT_BC_CRED = nbc18;
         I.IND_ORIG_CRED = iocNenhum;
         // An enumerator without a code gives an empty field, not a zero.
         I.CST_PIS = stpisVazio;
         I.CST_COFINS = stcofins99;
       },
       "|A010|11222333000181|",
       "|A170|1|1||100,00|0,00|18|||100,00|0,6500|0,65|99|100,00|3,0000|3,00|||",
       {}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TBloco_A B;
    TGeracaoBloco Geracao(B);
    TRegistroA010& Estabelecimento = B.CriaRegistroA010();
    Estabelecimento.CNPJ = "11222333000181";
    NovoDocumento(B, "1");
    // The document must already exist, since NovoItem attaches to it while the arguments are
    // evaluated.
    C.Preenche(Estabelecimento, NovoItem(B, 1));
    B.GravaRegistroA001();
    const Linhas Escritas = Geracao.Linhas();
    // A001, A010, A100 and A170; A990 is not written here, so the lines of interest are at indexes
    // 1 and 3.
    ASSERT_EQ(Escritas.size(), 4u);
    EXPECT_EQ(Escritas[1], C.A010);
    EXPECT_EQ(Escritas[3], C.A170);
    EXPECT_EQ(Geracao.Mensagens, C.Mensagens);
  }
}

// A missing parent is never created silently. The lookup for the last entry of an empty list gives
// index 0 - 1 = -1, which is the number in the message at both levels.
TEST(BlocoAContribuicoes, CriacaoSemPaiLevantaErroDeIndice) {
  const struct {
    const char* Nome;
    bool ComA010;
    std::function<void(TBloco_A&)> Cria;
  } Casos[] = {
      {"A100 sem A010", false, [](TBloco_A& B) { B.CriaRegistroA100(); }},
      {"A170 sem A010", false, [](TBloco_A& B) { B.CriaRegistroA170(); }},
      {"A170 sem A100", true, [](TBloco_A& B) { B.CriaRegistroA170(); }},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TBloco_A B;
    if (C.ComA010) B.CriaRegistroA010();
    try {
      C.Cria(B);
      ADD_FAILURE() << "sem exceção";
    } catch (const EListError& E) {
      EXPECT_STREQ(E.what(), "Índice de lista fora dos limites (-1)");
    }
  }
}
