// Cresol through Bradesco's CNAB 400 remittance: header, detail, message
// record and trailer; CNAB 240 refused.
#include <gtest/gtest.h>

#include "boleto/Boleto.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

// Agency "1234-5" is written as the five digits 12345, with the dash dropped, and the account
// fills seven positions. The account digit 7 seen in the records is not set here but comes from
// PreparaCedente.
void PreparaCresolRemessa(TVEZuBoleto& Boleto) {
  PreparaCedente(Boleto, cobBancoCresolSCRS);
  Boleto.Cedente.AtribuiAgencia("1234-5");
  Boleto.Cedente.AtribuiConta("0403005");
  Boleto.Cedente.Convenio = "123456";
}

// Like the CNAB 240 title, but with Sacado.Pessoa set explicitly, and with mixed case in the
// address so that the conversion to capitals shows in the detail.
TVEZuTitulo& NovoTituloCresolRemessa(TVEZuBoleto& Boleto) {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira("09");
  T.AtribuiNossoNumero("00000000123");
  T.SeuNumero = "PED-1";
  T.NumeroDocumento = "NF123";
  T.EspecieDoc = "DM";
  T.DataDocumento = EncodeDate(2025, 3, 1);
  T.AtribuiVencimento(EncodeDate(2025, 3, 20));
  T.AtribuiValorDocumento(Currency::DeTexto("150"));
  T.Sacado.NomeSacado = "Pagadora Ação Ltda";
  T.Sacado.Pessoa = pJuridica;
  T.Sacado.CNPJCPF = "11.222.333/0001-81";
  T.Sacado.Logradouro = "Rua das Flores";
  T.Sacado.Numero = "12";
  T.Sacado.Bairro = "Centro";
  T.Sacado.Cidade = "Curitiba";
  T.Sacado.UF = "PR";
  T.Sacado.CEP = "01310-100";
  return T;
}

// These builders append records to the vector they are given instead of returning text, one entry
// per line, so no splitting is needed. Header, details and trailer must be called in this order,
// because the sequence number at 395-400 runs through the whole file, message records included.
std::vector<std::string> RemessaDeCresolRemessa(TVEZuBoleto& Boleto) {
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa;
  Banco.MontaCabecalhoRemessa400(7, Remessa);
  for (size_t I = 0; I < Boleto.ListadeBoletos.Quantidade(); ++I)
    Banco.MontaDetalheRemessa400(Boleto.ListadeBoletos.PegaTitulo(I), Remessa);
  Banco.MontaRodapeRemessa400(Remessa);
  return Remessa;
}

}  // namespace

TEST(CresolRemessa400, CabecalhoETrailer) {
  TVEZuBoleto Boleto;
  PreparaCresolRemessa(Boleto);
  Boleto.Cedente.Nome = "Cooperada1";
  const std::vector<std::string> Linhas = RemessaDeCresolRemessa(Boleto);
  // With no titles the file is just header and trailer.
  ASSERT_EQ(Linhas.size(), 2u);
  EXPECT_TRUE(LargurasCorretas(Linhas, 400));
  // The Cedente's name is in capitals and aligned right: 20 blanks and then 10 letters in 47-76.
  // Convenio is filled with zeros to 20 digits, and the date has a two-digit year.
  ConfereTrechos(Linhas[0], {{1, 26, "01REMESSA01COBRANCA       "},
                             {27, 46, "00000000000000123456"},
                             {47, 76, std::string(20, ' ') + "COOPERADA1"},
                             {77, 94, "237BRADESCO       "},
                             {95, 100, "030325"},
                             {111, 117, "0000007"},
                             {395, 400, "000001"}});
  ConfereTrechos(Linhas[1], {{1, 1, "9"}, {395, 400, "000002"}});
}

// Cresol on its own writes its bank where Cresol through Bradesco writes Bradesco.
TEST(CresolRemessa400, CabecalhoDoCresol) {
  TVEZuBoleto Boleto;
  // Agency and account are not set as in PreparaCresolRemessa, since only the bank's code and name
  // are compared.
  PreparaCedente(Boleto, cobBancoCresol);
  Boleto.Cedente.Convenio = "123456";
  const std::vector<std::string> Linhas = RemessaDeCresolRemessa(Boleto);
  ASSERT_EQ(Linhas.size(), 2u);
  ConfereTrechos(Linhas[0], {{77, 94, "133CRESOL         "}});
}

TEST(CresolRemessa400, CamposDoDetalhe) {
  // In the default, 21-37 is 0, 009 for the carteira, 12345 for the agency, 0403005 for the
  // account and its digit 7. A species without a code of its own is written as typed and cut to
  // two positions, so DMI gives DM, whereas CNAB 240 gives 02. Capitals are applied to unaccented
  // letters alone, which is why "até" becomes "ATé".
  const struct {
    const char* Caso;
    // Takes the Boleto as well as the title because one case changes the Cedente.
    std::function<void(TVEZuBoleto&, TVEZuTitulo&)> Ajusta;
    std::vector<TTrecho> Trechos;
  } Casos[] = {
      {"padrão",
       [](TVEZuBoleto&, TVEZuTitulo&) {},
       {{21, 37, "0009123450403005" "7"},
        {38, 62, PreencheDireita("PED-1", 25)},
        {66, 70, "00000"},
        {71, 82, "000000001239"},
        {109, 110, "01"},
        {148, 149, "02"},
        {219, 234, "0211222333000181"},
        {275, 314, PreencheDireita("RUA DAS FLORES 12 CENTRO CURITIBA PR", 40)},
        {327, 334, "01310100"},
        {335, 394, std::string(60, ' ')}}},
      {"DMI escrito como está",
       [](TVEZuBoleto&, TVEZuTitulo& T) { T.EspecieDoc = "DMI"; },
       {{148, 149, "DM"}}},
      {"OU", [](TVEZuBoleto&, TVEZuTitulo& T) { T.EspecieDoc = "OU"; }, {{148, 149, "99"}}},
      {"multa fixa de 3,00 em 150,00",
       [](TVEZuBoleto&, TVEZuTitulo& T) {
         // With MultaValorFixo this is an amount, not a rate. The record wants a percentage: 3.00
         // of 150.00 is 2.00%, written as the flag 2 followed by 0200.
         T.PercentualMulta = Currency(3);
         T.MultaValorFixo = true;
       },
       {{66, 70, "20200"}}},
      {"banco emite sem nosso número",
       [](TVEZuBoleto& B, TVEZuTitulo& T) {
         // When the bank issues the boleto the number is still to be given, so an empty nosso
         // número must go out as twelve zeros, check digit included.
         B.Cedente.ResponEmissao = tbBancoEmite;
         T.AtribuiNossoNumero("0");
       },
       {{71, 82, "000000000000"}}},
      {"baixa", [](TVEZuBoleto&, TVEZuTitulo& T) { T.Ocorrencia.Tipo = toRemessaBaixar; },
       {{109, 110, "02"}}},
      {"uma linha de mensagem",
       [](TVEZuBoleto&, TVEZuTitulo& T) { T.Mensagem = {"Pagar até o vencimento"}; },
       {{335, 394, PreencheDireita("PAGAR ATé O VENCIMENTO", 60)}, {395, 400, "000002"}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TVEZuBoleto Boleto;
    PreparaCresolRemessa(Boleto);
    C.Ajusta(Boleto, NovoTituloCresolRemessa(Boleto));
    const std::vector<std::string> Linhas = RemessaDeCresolRemessa(Boleto);
    // Also holds for the case with one message line: it fits in the detail at 335-394 and adds no
    // message record.
    ASSERT_EQ(Linhas.size(), 3u);
    EXPECT_TRUE(LargurasCorretas(Linhas, 400));
    for (const TTrecho& T : C.Trechos) {
      SCOPED_TRACE(std::to_string(T.Inicio) + "-" + std::to_string(T.Fim));
      EXPECT_EQ(Posicoes(Linhas[1], T.Inicio, T.Fim), T.Esperado);
    }
  }
}

TEST(CresolRemessa400, RegistroDeMensagemESequencia) {
  TVEZuBoleto Boleto;
  PreparaCresolRemessa(Boleto);
  // The first line goes in the detail and the other two in a record of type 2. The second title
  // has no message, so it gets no such record, which makes five lines with header and trailer.
  NovoTituloCresolRemessa(Boleto).Mensagem = {"linha 1", "linha 2", "linha 3"};
  NovoTituloCresolRemessa(Boleto);
  const std::vector<std::string> Linhas = RemessaDeCresolRemessa(Boleto);
  ASSERT_EQ(Linhas.size(), 5u);
  EXPECT_TRUE(LargurasCorretas(Linhas, 400));
  ConfereTrechos(Linhas[1], {{1, 1, "1"}, {335, 394, PreencheDireita("LINHA 1", 60)},
                             {395, 400, "000002"}});
  // The record has four slots of 80 positions, and the two unused ones stay blank. Positions
  // 367-394 tie it to its title by repeating the detail's 22-37 and 71-82: carteira, agency,
  // account with digit, and nosso número with digit.
  ConfereTrechos(Linhas[2], {{1, 1, "2"},
                             {2, 81, PreencheDireita("LINHA 2", 80)},
                             {82, 161, PreencheDireita("LINHA 3", 80)},
                             {162, 321, std::string(160, ' ')},
                             {322, 359, std::string(38, '0')},
                             {367, 394, "0091234504030057000000001239"},
                             {395, 400, "000003"}});
  // The message record took number 3, so the next detail is 4.
  ConfereTrechos(Linhas[3], {{1, 1, "1"}, {395, 400, "000004"}});
  ConfereTrechos(Linhas[4], {{1, 1, "9"}, {395, 400, "000005"}});
}

TEST(CresolRemessa400, Cnab240Recusado) {
  TVEZuBoleto Boleto;
  PreparaCresolRemessa(Boleto);
  TVEZuTitulo& T = NovoTituloCresolRemessa(Boleto);
  // The title itself is one the CNAB 400 detail accepts; the refusal comes from the bank, whatever
  // the title holds.
  EXPECT_EQ(MensagemDe([&] { Boleto.Banco.BancoClass().MontaDetalheRemessa240(T); }),
            "CNAB 240 não implementado para esse Banco!");
}

// Commands read back as kinds; those the detail writes give the same code back.
TEST(CresolRemessa400, ComandoLidoDeVolta) {
  const struct {
    int Codigo;
    TVEZuTipoOcorrencia Tipo;
    // False skips the writing half. Codes 1 and 50 both read as toRemessaRegistrar, so writing
    // that kind could not give back both.
    bool Escrito = true;
  } Casos[] = {{2, toRemessaBaixar},
               {3, toRemessaProtestoFinsFalimentares},
               {6, toRemessaAlterarVencimento},
               {10, toRemessaCancelarInstrucaoProtestoBaixa},
               {24, toRemessaDevTransferenciaCarteira},
               {31, toRemessaOutrasOcorrencias},
               {69, toRemessaCancelarRateioCredito, false},
               {1, toRemessaRegistrar, false},
               {50, toRemessaRegistrar, false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Codigo);
    TVEZuBoleto Boleto;
    PreparaCresolRemessa(Boleto);
    TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
    EXPECT_EQ(Banco.ConverteCodigoParaOcorrenciaRemessa(C.Codigo), C.Tipo);
    if (!C.Escrito) continue;
    NovoTituloCresolRemessa(Boleto).Ocorrencia.Tipo = C.Tipo;
    // Index 1 is the detail, just after the header. The code is padded to two digits, so 2 is
    // expected as 02.
    EXPECT_EQ(Posicoes(RemessaDeCresolRemessa(Boleto)[1], 109, 110), ZerosEsquerda(C.Codigo, 2));
  }
}
