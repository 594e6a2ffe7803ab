// Sofisa-Itaú: the CNAB 400 header, the 444-character detail with its message
// record, the carteira and CNAB 240 refusals, the occurrence table and the
// return read as bank 637.
#include <gtest/gtest.h>

#include "boleto/Boleto.h"
#include "boleto/banks/Itau.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

// The code is given blanks on both sides on purpose: the detail record expects a bare "1234567"
// from column 18, so a test fails if the layout stops trimming it there.
void PreparaSofisaItau(TVEZuBoleto& Boleto) {
  PreparaCedente(Boleto, cobBancoSofisaItau);
  Boleto.Cedente.CodigoTransmissao = " 1234567 ";
}

// Appends a complete title to Boleto's list and hands back a reference, so each test changes only
// the fields it is about. NumeroDocumento and SeuNumero get different texts ("NF1" and "PED-1") so
// that swapping their columns shows up. The payer's texts are in mixed case with accents because
// the detail must upper-case them and keep the accents. The complement "sala 3" has to stay out of
// the address, which is expected as "RUA SÃO BENTO 12".
TVEZuTitulo& NovoTituloSofisaItau(TVEZuBoleto& Boleto, const std::string& NossoNumero) {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira("109");
  T.AtribuiNossoNumero(NossoNumero);
  T.NumeroDocumento = "NF" + NossoNumero;
  T.SeuNumero = "PED-" + NossoNumero;
  T.DataDocumento = EncodeDate(2025, 3, 1);
  T.AtribuiVencimento(EncodeDate(2025, 3, 20));
  T.AtribuiValorDocumento(Currency::DeTexto("200"));
  T.Sacado.NomeSacado = "Pagadora Ação Ltda";
  T.Sacado.Pessoa = pJuridica;
  T.Sacado.CNPJCPF = "11.222.333/0001-81";
  T.Sacado.Logradouro = "Rua São Bento";
  T.Sacado.Numero = "12";
  T.Sacado.Complemento = "sala 3";
  T.Sacado.Bairro = "Centro";
  T.Sacado.Cidade = "São Paulo";
  T.Sacado.UF = "SP";
  T.Sacado.CEP = "01310-100";
  return T;
}

// Builds the records of a single title. The blank first line stands in for the header, so the
// detail is numbered 000002 and its message record 000003; it is dropped again before returning,
// which leaves index 0 as the detail. Each call starts a new list, so the numbering starts over.
// The call may write to the title even though it is passed as const: Instrucao1 or Instrucao2 can
// come back filled in.
std::vector<std::string> DetalheSofisaItau(TVEZuBoleto& Boleto, const TVEZuTitulo& Titulo) {
  std::vector<std::string> Remessa{std::string(400, ' ')};
  Boleto.Banco.BancoClass().MontaDetalheRemessa400(Titulo, Remessa);
  return std::vector<std::string>(Remessa.begin() + 1, Remessa.end());
}

}  // namespace

TEST(SofisaItau, CabecalhoERecusas) {
  TVEZuBoleto Boleto;
  PreparaSofisaItau(Boleto);
  // Two numbers live side by side: the layout stays Itaú's 341, while the correspondent number 637
  // is the one written in the header at columns 77 to 79.
  EXPECT_EQ(Boleto.Banco.Numero(), 341);
  EXPECT_EQ(Boleto.Banco.NumeroCorrespondente(), 637);
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa;
  Banco.MontaCabecalhoRemessa400(3, Remessa);
  ASSERT_EQ(Remessa.size(), 1u);
  EXPECT_TRUE(LargurasCorretas(Remessa, 400));
  ConfereTrechos(Remessa[0], {{1, 46, "01REMESSA01COBRANCA        1234567            "},
                              {47, 76, PreencheDireita("EMPRESA AÇÃO LTDA", 30)},
                              {77, 100, "637BANCO SOFISA SA030325"},
                              {101, 400, Brancos(294) + "000001"}});
  EXPECT_EQ(MensagemDe([&] { Banco.MontaCabecalhoRemessa240(1); }),
            "Não permitido para o layout deste banco.");

  // Setting carteira 112 raises nothing by itself; the refusal comes when the detail is built, so
  // that call is the one wrapped in MensagemDe.
  TVEZuTitulo& T = NovoTituloSofisaItau(Boleto, "1");
  T.AtribuiCarteira("112");
  EXPECT_EQ(MensagemDe([&] { DetalheSofisaItau(Boleto, T); }),
            "Carteira não permitida, aceita por enquanto apenas carteira 109(Código 4).");
  // A leading zero must not turn 109 into another carteira: "0109" still yields its one record.
  T.AtribuiCarteira("0109");
  EXPECT_EQ(DetalheSofisaItau(Boleto, T).size(), 1u);
}

TEST(SofisaItau, Detalhe) {
  TVEZuBoleto Boleto;
  PreparaSofisaItau(Boleto);
  TVEZuTitulo& T = NovoTituloSofisaItau(Boleto, "1");
  // A fine of 2 percent is written with four implied decimals, so 2 becomes 0000000020000 in
  // columns 91 to 103.
  T.PercentualMulta = Currency(2);
  T.DataMulta = T.Vencimento() + 1;
  T.EspecieDoc = "AP";
  // Five days after the due date gives "05" in columns 392 and 393. It also asks for protest
  // instruction 06, and since Instrucao1 is already "01" below, the 06 has to land in Instrucao2.
  T.DataProtesto = T.Vencimento() + 5;
  T.Instrucao1 = "01";
  std::vector<std::string> Linhas = DetalheSofisaItau(Boleto, T);
  ASSERT_EQ(Linhas.size(), 1u);
  // The detail is 444 wide because the NF-e key takes 44 columns after the usual 400, and the
  // sequence number stays at 395 to 400, ahead of the key.
  EXPECT_TRUE(LargurasCorretas(Linhas, 444));
  EXPECT_EQ(T.Instrucao2, "06");
  ConfereTrechos(Linhas[0],
                 {{1, 37,
                   "102"
                   "11222333000181" +
                       PreencheDireita("1234567", 20)},
                  {38, 62, PreencheDireita("PED-1", 25)},
                  {63, 86, Zeros(11) + "0000000000001"},
                  {87, 107,
                   "   "
                   "2"
                   "0000000020000"
                   "01"
                   "  "},
                  {108, 139,
                   "401NF1       200325"
                   "0000000020000"},
                  {140, 160,
                   "34100000"
                   "08"
                   "N"
                   "010325"
                   "01"
                   "06"},
                  {161, 218, Zeros(13) + "000000" + Zeros(39)},
                  {219, 274, "0211222333000181" + PreencheDireita("PAGADORA AÇÃO LTDA", 40)},
                  {275, 351,
                   PreencheDireita("RUA SÃO BENTO 12", 40) + "CENTRO      " + "01310100" +
                       "SÃO PAULO      " + "SP"},
                  {352, 381, PreencheDireita("PAGADORA AÇÃO LTDA", 30)},
                  {382, 400,
                   Brancos(10) + "05"
                                 "0"
                                 "000002"},
                  {401, 444, Zeros(44)}});

  // A fixed fine in cents; an unknown kind as the title holds it; a short NF-e key.
  T.MultaValorFixo = true;
  // 10.5 as a fixed amount has two implied decimals and becomes 1050, where a percentage has four.
  // Column 90 holds "2" in both cases, so only the scale of the digits tells them apart here.
  T.PercentualMulta = Currency::DeTexto("10.5");
  T.EspecieDoc = "X";
  // The key is right-aligned: "3525" gets 40 zeros in front. A title with no NF-e, as in the first
  // build, fills all 44 columns with zeros.
  T.ListaDadosNFe.push_back({.ChaveNFe = "3525"});
  Linhas = DetalheSofisaItau(Boleto, T);
  EXPECT_TRUE(LargurasCorretas(Linhas, 444));
  ConfereTrechos(Linhas[0], {{90, 103,
                              "2"
                              "0000000001050"},
                             {148, 149, " X"},
                             {401, 444, Zeros(40) + "3525"}});
}

TEST(SofisaItau, MensagemEInstrucoes) {
  TVEZuBoleto Boleto;
  PreparaSofisaItau(Boleto);
  TVEZuTitulo& T = NovoTituloSofisaItau(Boleto, "1");
  // Seven lines go in but the record has room for five: 2 columns of record type plus 5 times 69
  // makes 347. "Seis" and "Sete" must not appear, and columns 348 to 394 stay blank before the
  // sequence number.
  T.Mensagem = {"Um", "Dois", "Três", "Quatro", "Cinco", "Seis", "Sete"};
  const std::vector<std::string> Linhas = DetalheSofisaItau(Boleto, T);
  ASSERT_EQ(Linhas.size(), 2u);
  // Only the second line is measured, since the message record is 400 wide while the detail before
  // it is 444.
  EXPECT_TRUE(LargurasCorretas({Linhas[1]}, 400));
  std::string Esperado = "20";
  for (const char* L : {"UM", "DOIS", "TRÊS", "QUATRO", "CINCO"})
    Esperado += PreencheDireita(L, 69);
  ConfereTrechos(Linhas[1], {{1, 347, Esperado}, {348, 400, Brancos(47) + "000003"}});

  // With a protest date set, 06 goes to the first free instruction, and a single blank counts as
  // free. If 06 is already there it is not added twice, and without a protest date both fields
  // stay as they were.
  const struct {
    const char* Caso;
    int DiasProtesto;
    const char *Instrucao1, *Instrucao2, *Depois1, *Depois2;
  } Casos[] = {
      {"empty first", 5, " ", "", "06", ""},
      {"first taken", 5, "01", "", "01", "06"},
      {"06 already", 5, "01", "06", "01", "06"},
      {"no protest", 0, "", "", "", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // Building the detail writes to the title's instructions, so each case needs a new title;
    // reusing one would carry the 06 of one case into the next.
    TVEZuTitulo& P = NovoTituloSofisaItau(Boleto, "2");
    // A date of 0 means that no protest was asked for.
    P.DataProtesto = C.DiasProtesto ? P.Vencimento() + C.DiasProtesto : 0;
    P.Instrucao1 = C.Instrucao1;
    P.Instrucao2 = C.Instrucao2;
    DetalheSofisaItau(Boleto, P);
    EXPECT_EQ(P.Instrucao1, C.Depois1);
    EXPECT_EQ(P.Instrucao2, C.Depois2);
  }
}

TEST(SofisaItau, Ocorrencias) {
  TVEZuBoleto Boleto;
  PreparaSofisaItau(Boleto);
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  // The text is looked up by occurrence type, not by the code received. Codes 5 and 22 share a
  // type, so 22 is also described with the "05-" text. An unlisted code such as 7 falls back to
  // toRetornoOutrasOcorrencias, whose text is empty.
  const struct {
    int Codigo;
    TVEZuTipoOcorrencia Tipo;
    const char* Texto;
  } Casos[] = {
      {1, toRetornoEntradaConfirmadaNaCIP, "01-Confirma Entrada Título na CIP"},
      {5, toRetornoDadosAlterados, "05-Campo Livre Alterado"},
      {22, toRetornoDadosAlterados, "05-Campo Livre Alterado"},
      {43, toRetornoBaixaPorProtesto, "43-Baixado por ter sido protestado"},
      {99, toRetornoDebitoMensalTarifasSustacaoProtestos,
       "99-Tarifa Sobre Instruções de Protesto/Sustação – Mês Anterior"},
      {7, toRetornoOutrasOcorrencias, ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Codigo);
    EXPECT_EQ(Banco.ConverteCodigoParaOcorrencia(C.Codigo), C.Tipo);
    EXPECT_EQ(Banco.DescreveTipoOcorrencia(C.Tipo), C.Texto);
  }
  // Codes back are Itaú's.
  EXPECT_EQ(Banco.ConverteOcorrenciaParaCodigo(toRetornoBaixaPorProtesto), "32");
}

TEST(SofisaItau, RetornoComoBanco637) {
  TVEZuBoleto Boleto;
  PreparaSofisaItau(Boleto);
  // The trailing blank must be gone from the refusal message, which quotes the name as "ret.txt".
  Boleto.NomeArqRetorno = "ret.txt ";
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  // The headers differ only in the bank number at column 77, so that number alone decides whether
  // the file is accepted.
  const auto Cabecalho = [](const std::string& Numero) {
    return MontaLinha(400, {{1, "02RETORNO01COBRANCA"},
                            {27,
                             "0278"
                             "00"
                             "39232"
                             "7"},
                            {77, Numero},
                            {95, "030325"}});
  };
  const std::string Linha = MontaLinha(400, {{1,
                                              "102"
                                              "11222333000181"
                                              "CEDENTE 77"},
                                             {63, "00000009"},
                                             {83, "109"},
                                             {109, "05"}});
  const std::string Rodape = MontaLinha(400, {{1, "9"}});

  // The layout's own number, 341, is refused: the file has to say 637. The two checks that follow
  // show that a refused file leaves the bank number and the beneficiary's code untouched.
  EXPECT_EQ(MensagemDe([&] {
              Banco.LeRetorno400({Cabecalho("341"), Linha, Rodape});
            }),
            "ret.txt não é um arquivo de retorno do BANCO SOFISA SA");
  EXPECT_EQ(Banco.Numero, 341);
  EXPECT_EQ(Boleto.Cedente.CodigoCedente, "4567890");

  Banco.LeRetorno400({Cabecalho("637"), Linha, Rodape});
  // Numero must still be 341 after an accepted file too, or later work with the same object would
  // see another bank. The beneficiary's code, in contrast, is now the one read from the detail
  // line.
  EXPECT_EQ(Banco.Numero, 341);
  EXPECT_EQ(Boleto.Cedente.CodigoCedente, "CEDENTE 77");
  ASSERT_EQ(Boleto.ListadeBoletos.Quantidade(), 1u);
  EXPECT_EQ(Boleto.ListadeBoletos.PegaTitulo(0).NossoNumero(), "00000009");
  EXPECT_EQ(Boleto.ListadeBoletos.PegaTitulo(0).Ocorrencia.Tipo, toRetornoDadosAlterados);
}
