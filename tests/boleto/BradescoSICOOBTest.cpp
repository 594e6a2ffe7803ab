// Bradesco through SICOOB: the CNAB 400 remittance with its message record,
// the return with its motives, and the beneficiary's checks.
#include <gtest/gtest.h>

#include <functional>

#include "boleto/Boleto.h"
#include "platform/base/Erros.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

// PreparaCedente runs first because it fills in an agency and an account of its own, which the
// lines after it replace. Convenio "123" later shows up inside the nosso número that the detail
// record carries.
void PreparaBradescoSICOOB(TVEZuBoleto& Boleto) {
  PreparaCedente(Boleto, cobBradescoSICOOB);
  Boleto.Cedente.AtribuiAgencia("1234");
  Boleto.Cedente.AtribuiConta("0012345");
  Boleto.Cedente.Convenio = "123";
}

// The title stays in Boleto's list and comes back by reference, so a test can change a field
// before the remittance is built. Accents, lower case and punctuation in the payer's data are
// deliberate: the expected records show them converted, as with CEP "50000-100", written as
// 50000100.
TVEZuTitulo& NovoTituloBradescoSICOOB(TVEZuBoleto& Boleto) {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira("09");
  T.AtribuiNossoNumero("1");
  T.SeuNumero = "PED-1";
  T.NumeroDocumento = "NF123";
  T.EspecieDoc = "DM";
  T.DataDocumento = EncodeDate(2024, 4, 2);
  T.AtribuiVencimento(EncodeDate(2024, 5, 10));
  T.AtribuiValorDocumento(Currency::DeTexto("150.75"));
  T.Sacado.NomeSacado = "Pagadora Ação Ltda";
  T.Sacado.Pessoa = pJuridica;
  T.Sacado.CNPJCPF = "11.222.333/0001-81";
  T.Sacado.Logradouro = "Rua A";
  T.Sacado.Numero = "12";
  T.Sacado.Bairro = "Centro";
  T.Sacado.Cidade = "Recife";
  T.Sacado.UF = "PE";
  T.Sacado.CEP = "50000-100";
  return T;
}

// Builds header, details in list order and trailer into one vector. The order matters, since each
// record ends with its own place in the file: header 000001, first detail 000002.
std::vector<std::string> RemessaDeBradescoSICOOB(TVEZuBoleto& Boleto) {
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa;
  // The 12 is the remittance number, expected in the header as "0000012" at the end of positions
  // 95 to 117.
  Banco.MontaCabecalhoRemessa400(12, Remessa);
  for (size_t I = 0; I < Boleto.ListadeBoletos.Quantidade(); ++I)
    Banco.MontaDetalheRemessa400(Boleto.ListadeBoletos.PegaTitulo(I), Remessa);
  Banco.MontaRodapeRemessa400(Remessa);
  return Remessa;
}

// The tests' beneficiary: agency 1234-5, account 0012345-7.
std::string CabecalhoBradescoSICOOB(const std::string& Banco = "756") {
  // Each pair is a 1-based position and the text placed there. The bank code is a parameter so
  // that a test can present a return belonging to another bank.
  return MontaLinha(400, {{1, "02RETORNO01COBRANCA"},
                          {47, "EMPRESA RETORNO LTDA"},
                          {77, Banco},
                          {95, "030325"},
                          {101, "1234500123457"}});
}

// Describes the same title as NovoTituloBradescoSICOOB, so what is read back is known:
// 0000000015075 is 150.75 in cents and 100524 is the due date. Codigo sets the occurrence, Motivos
// its reason, and Outros overwrites further fields.
std::string DetalheBradescoSICOOB(const std::string& Codigo, const std::string& Motivos = "00",
                                  std::initializer_list<TCampoLinha> Outros = {}) {
  std::string Linha = MontaLinha(400, {{1, "10211222333000181"},
                                       {38, "PED-1"},
                                       {76, "000001"},
                                       {108, "9"},
                                       {109, Codigo},
                                       {111, "040325"},
                                       {117, "NF123"},
                                       {147, "100524"},
                                       {153, "0000000015075"},
                                       {319, Motivos}});
  // Copia counts from 0 while Posicao counts from 1, hence the minus one. For {295, "A"} it keeps
  // the first 294 characters, adds the letter and resumes after it, so the line keeps its width.
  // Lengths are taken in characters, because an accented letter has more than one byte.
  for (const TCampoLinha& Campo : Outros)
    Linha = Utf8::Copia(Linha, 0, Campo.Posicao - 1) + Campo.Texto +
            Utf8::Copia(Linha, Campo.Posicao - 1 + Utf8::Tamanho(Campo.Texto));
  return Linha;
}

// Built during static initialization, before any test runs, so MontaLinha must not depend on
// namespace-scope objects that another source file initializes dynamically.
const std::string RodapeBradescoSICOOB = MontaLinha(400, {{1, "9"}});

}  // namespace

// A single message line fits in the detail, at positions 315 to 326 and cut to 12 characters, so
// no message record follows and the file has three lines. The ã comes out as Ã, so capitals are
// not limited to a to z here.
TEST(BradescoSICOOB, Remessa) {
  TVEZuBoleto Boleto;
  PreparaBradescoSICOOB(Boleto);
  NovoTituloBradescoSICOOB(Boleto).Mensagem = {"Não receber após o vencimento"};
  const std::vector<std::string> Remessa = RemessaDeBradescoSICOOB(Boleto);
  ASSERT_EQ(Remessa.size(), 3u);
  EXPECT_TRUE(LargurasCorretas(Remessa, 400));
  ConfereTrechos(Remessa[0], {{1, 26, "01REMESSA01COBRANCA       "},
                              {27, 46, "0000000012345" "4567890"},
                              {77, 94, "756BANCOOB        "},
                              {95, 117, "030325        SX0000012"},
                              {395, 400, "000001"}});
  // Positions 71 to 82 read 24, 123, 000001 and 8: the year of the title's dates, the Convenio,
  // the number and its check digit. With carteira 09 in front and weights 2 to 7 from the right,
  // the sum is 113, the remainder by 11 is 3, and 11 - 3 gives 8.
  ConfereTrechos(Remessa[1], {{1, 37, "1" + Zeros(19) + "0000012345" + "4567890"},
                              {38, 62, PreencheDireita("PED-1", 25)},
                              {63, 82, "00000000" "241230000018"},
                              {83, 110, Zeros(10) + "2N" + Brancos(14) + "01"},
                              {140, 160, "00000000" "01N" "0204240000"},
                              {219, 234, "0211222333000181"},
                              {275, 314, PreencheDireita("RUA A 12 CENTRO RECIFE PE", 40)},
                              {315, 326, "NÃO RECEBER "},
                              {327, 351, "50000100 " + Zeros(14) + "01"},
                              {395, 400, "000002"}});
}

// Each case changes one field of the standard title and looks only at the positions it affects.
// The protest date, 15 May, is five days after the due date of 10 May, which gives instruction 06
// followed by 05.
TEST(BradescoSICOOB, CamposDoDetalhe) {
  const struct {
    const char* Caso;
    std::function<void(TVEZuTitulo&)> Ajusta;
    // Both ends are 1-based and inclusive, so 83 to 92 covers ten characters and 1.25 fills them
    // as 0000000125.
    size_t Inicio, Fim;
    std::string Esperado;
  } Casos[] = {
      {"protesto depois do vencimento",
       [](TVEZuTitulo& T) { T.DataProtesto = EncodeDate(2024, 5, 15); }, 157, 160, "0605"},
      {"comando 31", [](TVEZuTitulo& T) { T.Ocorrencia.Tipo = toRemessaOutrasOcorrencias; }, 157,
       160, "9999"},
      {"desconto por dia",
       [](TVEZuTitulo& T) { T.ValorDescontoDiaAntecipacao = Currency::DeTexto("1.25"); }, 83, 92,
       "0000000125"},
      {"nota promissória", [](TVEZuTitulo& T) { T.EspecieDoc = "NP"; }, 148, 149, "02"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // A new Boleto for each case keeps one adjustment from reaching the next, and leaves the
    // title's record at index 1, right after the header.
    TVEZuBoleto Boleto;
    PreparaBradescoSICOOB(Boleto);
    C.Ajusta(NovoTituloBradescoSICOOB(Boleto));
    const std::vector<std::string> Remessa = RemessaDeBradescoSICOOB(Boleto);
    EXPECT_TRUE(LargurasCorretas(Remessa, 400));
    EXPECT_EQ(Posicoes(Remessa[1], C.Inicio, C.Fim), C.Esperado);
  }
}

// The first message line stays in the detail and the other two move to a type 2 record, in fields
// of 80 characters. The blanks of 160 are the room left for two more lines. The extra record takes
// number 000003, which pushes the trailer to 000004.
TEST(BradescoSICOOB, RegistroDeMensagens) {
  TVEZuBoleto Boleto;
  PreparaBradescoSICOOB(Boleto);
  NovoTituloBradescoSICOOB(Boleto).Mensagem = {"Primeira", "Segunda", "Terceira"};
  const std::vector<std::string> Remessa = RemessaDeBradescoSICOOB(Boleto);
  ASSERT_EQ(Remessa.size(), 4u);
  EXPECT_TRUE(LargurasCorretas(Remessa, 400));
  EXPECT_EQ(Remessa[2], "2" + PreencheDireita("SEGUNDA", 80) + PreencheDireita("TERCEIRA", 80) +
                            Brancos(160) + Brancos(45) + "009" + Zeros(25) + "000003");
  EXPECT_EQ(Remessa[3], "9" + Brancos(393) + "000004");
}

TEST(BradescoSICOOB, Retorno) {
  TVEZuBoleto Boleto;
  PreparaBradescoSICOOB(Boleto);
  // The file carries agency digit 5, so a 9 that survives the reading shows that the beneficiary
  // was left alone.
  Boleto.Cedente.AgenciaDigito = "9";
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  Banco.LeRetorno400({CabecalhoBradescoSICOOB(), DetalheBradescoSICOOB("28"),
                      DetalheBradescoSICOOB("02"), DetalheBradescoSICOOB("19", "00", {{295, "A"}}),
                      DetalheBradescoSICOOB("99"), DetalheBradescoSICOOB("68"),
                      DetalheBradescoSICOOB("27", "77"), DetalheBradescoSICOOB("13", "05"),
                      MontaLinha(400, {{1, "2"}}), RodapeBradescoSICOOB});
  // Without LeCedenteRetorno the beneficiary stays.
  EXPECT_EQ(Boleto.Cedente.AgenciaDigito, "9");
  EXPECT_EQ(Boleto.Cedente.Nome, "Empresa Ação Ltda");
  EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2025, 3, 3));
  // Seven details give seven titles: the type 2 line adds none. This has to be an ASSERT, because
  // the loop below indexes the list up to that count.
  ASSERT_EQ(Boleto.ListadeBoletos.Quantidade(), 7u);
  // One row for each detail, in the order they were read. The same reason 00 is described
  // differently by occurrence: "Ocorrencia aceita" for 02, "Sem Motivo" for 28. For code 19 the
  // reason is the letter at position 295, not the digits at 319.
  const struct {
    TVEZuTipoOcorrencia Tipo;
    const char* Texto;
    std::vector<std::string> Codigos, Motivos;
  } Esperados[] = {
      {toRetornoDebitoTarifas, "28-Débito de tarifas/custas", {"00"}, {"Sem Motivo"}},
      {toRetornoRegistroConfirmado, "02-Entrada Confirmada", {"00"}, {"00-Ocorrencia aceita"}},
      {toRetornoRecebimentoInstrucaoProtestar,
       "19-Confirmação Recebimento Instrução de Protesto",
       {"A"},
       {"A - Aceito"}},
      {toRetornoRegistroRecusado, "03-Entrada Rejeitada", {"00"}, {"Sem Motivo"}},
      {toRetornoOutrasOcorrencias, "", {"00"}, {"Sem Motivo"}},
      {toRetornoBaixaRejeitada,
       "27-Baixa Rejeitada",
       {"77"},
       {"70-Transferencia para desconto nao permitido para a carteira"}},
      {toRetornoAbatimentoCancelado, "13-Abatimento Cancelado", {"05"}, {"05 - Outros Motivos"}},
  };
  for (size_t I = 0; I < std::size(Esperados); ++I) {
    SCOPED_TRACE(I);
    const TVEZuTitulo& T = Boleto.ListadeBoletos.PegaTitulo(I);
    EXPECT_EQ(T.Ocorrencia.Tipo, Esperados[I].Tipo);
    EXPECT_EQ(Banco.DescreveTipoOcorrencia(T.Ocorrencia.Tipo), Esperados[I].Texto);
    EXPECT_EQ(T.MotivoRejeicaoComando, Esperados[I].Codigos);
    EXPECT_EQ(T.DescricaoMotivoRejeicaoComando, Esperados[I].Motivos);
    EXPECT_EQ(T.NossoNumero(), "000001");
    EXPECT_EQ(T.Vencimento(), EncodeDate(2024, 5, 10));
  }
  // A refused change of data: the Bradesco-style motives but those SICOOB does not give.
  EXPECT_EQ(Banco.DescreveMotivoRejeicao(toRetornoAlteracaoOutrosDadosRejeitada, 5),
            "05-Código da ocorrência não numérico");
  // Reason 54 gets the generic text, which has blanks around its hyphen, unlike the specific text
  // of reason 5.
  EXPECT_EQ(Banco.DescreveMotivoRejeicao(toRetornoAlteracaoOutrosDadosRejeitada, 54),
            "54 - Outros Motivos");
}

TEST(BradescoSICOOB, RetornoDeOutrosOuComCedenteDoArquivo) {
  TVEZuBoleto Boleto;
  PreparaBradescoSICOOB(Boleto);
  // The trailing blank is there to be trimmed: the expected message has a single space after the
  // file name.
  Boleto.NomeArqRetorno = "ret.txt ";
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  EXPECT_EQ(MensagemDe([&] {
              Banco.LeRetorno400({CabecalhoBradescoSICOOB("237"), DetalheBradescoSICOOB("02"),
                                  RodapeBradescoSICOOB});
            }),
            "ret.txt não é um arquivo de retorno do Bradesco");
  // The reason "0X" is not a number, and the failed conversion reaches the caller instead of
  // turning into a default reason.
  EXPECT_THROW(Banco.LeRetorno400({CabecalhoBradescoSICOOB(), DetalheBradescoSICOOB("03", "0X"),
                                   RodapeBradescoSICOOB}),
               EConvertError);

  Boleto.LeCedenteRetorno = true;
  // An account unlike the file's, so that finding 0012345 afterwards proves it was read. The
  // header's 1234500123457 splits into agency 1234, digit 5, account 0012345 and digit 7.
  Boleto.Cedente.AtribuiConta("999");
  Banco.LeRetorno400(
      {CabecalhoBradescoSICOOB(), DetalheBradescoSICOOB("02"), RodapeBradescoSICOOB});
  EXPECT_EQ(Boleto.Cedente.Nome, "EMPRESA RETORNO LTDA");
  EXPECT_EQ(Boleto.Cedente.Conta(), "0012345");
  EXPECT_EQ(Boleto.Cedente.ContaDigito, "7");
  EXPECT_EQ(Boleto.Cedente.AgenciaDigito, "5");
}
