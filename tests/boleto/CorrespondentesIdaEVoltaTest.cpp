// Round trips of the layouts on Bradesco's slip: a remittance written to a
// file and read back, and the bank's answers to it (entered, paid, rejected)
// read into the titles.
#include <gtest/gtest.h>

#include "boleto/ArquivoCnab.h"
#include "boleto/Boleto.h"
#include "tests/boleto/Cnab.h"

namespace {

// Takes titles through a full exchange with each bank: a CNAB 400 remittance is built, written to
// disk and read back, then an answer made from its lines is read by a second component.
// RemessaGravada does the first half, and each test's Resposta lambda copies fields from the
// remittance into the positions that bank uses in its return. LeResposta feeds the result to the
// reader and Confere compares the titles it created. NovoTituloCorrespondentesIdaEVolta builds
// both references from the last two characters of the nosso número, which must therefore have at
// least two: 525 gives PED-25 and NF25.
TVEZuTitulo& NovoTituloCorrespondentesIdaEVolta(TVEZuBoleto& Boleto, const std::string& Carteira,
                                                const std::string& NossoNumero, const char* Valor) {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira(Carteira);
  T.AtribuiNossoNumero(NossoNumero);
  T.SeuNumero = "PED-" + NossoNumero.substr(NossoNumero.size() - 2);
  T.NumeroDocumento = "NF" + NossoNumero.substr(NossoNumero.size() - 2);
  T.EspecieDoc = "DM";
  T.DataDocumento = EncodeDate(2025, 3, 1);
  T.AtribuiVencimento(EncodeDate(2025, 3, 20));
  T.AtribuiValorDocumento(Currency::DeTexto(Valor));
  T.Sacado.NomeSacado = "Pagadora Ltda";
  T.Sacado.Pessoa = pJuridica;
  T.Sacado.CNPJCPF = "11.222.333/0001-81";
  T.Sacado.Logradouro = "Rua A";
  T.Sacado.Numero = "1";
  T.Sacado.Cidade = "Recife";
  T.Sacado.UF = "PE";
  T.Sacado.CEP = "50000-100";
  return T;
}

// The remittance of the titles, written to a file and read back.
std::vector<std::string> RemessaGravada(TVEZuBoleto& Boleto, const PastaTemporaria& Pasta) {
  // The three builders append to the same vector, so header, titles in list order and trailer have
  // to be called in this sequence.
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa;
  Banco.MontaCabecalhoRemessa400(9, Remessa);
  for (size_t I = 0; I < Boleto.ListadeBoletos.Quantidade(); ++I)
    Banco.MontaDetalheRemessa400(Boleto.ListadeBoletos.PegaTitulo(I), Remessa);
  Banco.MontaRodapeRemessa400(Remessa);
  // The folder is set before the file name is asked for, so that the remittance lands in the
  // temporary folder and is removed with it.
  Boleto.DirArqRemessa = Pasta.Caminho().string();
  const std::string Caminho = Banco.MontaNomeArquivoRemessa();
  GravaArquivoRemessa(Boleto, Caminho, Remessa);
  std::vector<std::string> Lida = LeArquivoRetorno(Caminho);
  // Reading back must give exactly the lines that were built, so neither encoding nor line breaks
  // may alter them on disk. These are non-fatal checks, and the lines are returned even when one
  // fails.
  EXPECT_EQ(Lida, Remessa);
  EXPECT_TRUE(LargurasCorretas(Lida, 400));
  return Lida;
}

// The answer written to a file and read by a component of the same bank.
void LeResposta(TVEZuBoleto& Lido, const PastaTemporaria& Pasta,
                const std::vector<std::string>& Retorno) {
  // The answer also passes through a file, so the reader gets lines as they come from disk and not
  // the strings built in the test.
  const std::string Caminho = Pasta.Arquivo("retorno.ret");
  GravaArquivoRemessa(Caminho, Retorno);
  Lido.Banco.BancoClass().LeRetorno400(LeArquivoRetorno(Caminho));
}

// What one answer line must produce. Values are filled in declaration order by the tests' brace
// lists. Motivos and Textos run in parallel, one description for each reason code, and a
// DataCredito of 0 means that no credit date was read.
struct TEsperado {
  std::string NossoNumero, Carteira, NumeroDocumento;
  TVEZuTipoOcorrencia Tipo;
  std::string Texto;
  Currency Valor, Recebido;
  TDateTime DataCredito;
  std::vector<std::string> Motivos, Textos;
};

// The due date and the occurrence date are the same for every title here, so they are checked as
// constants: 20 March from the remittance and 4 March from the 040325 that each Resposta writes at
// 111.
void Confere(TVEZuBoleto& Lido, const std::vector<TEsperado>& Esperados) {
  // A fatal check, because the loop indexes the list by the size of Esperados and would run past a
  // shorter one.
  ASSERT_EQ(Lido.ListadeBoletos.Quantidade(), Esperados.size());
  for (size_t I = 0; I < Esperados.size(); ++I) {
    SCOPED_TRACE(I);
    const TVEZuTitulo& T = Lido.ListadeBoletos.PegaTitulo(I);
    const TEsperado& E = Esperados[I];
    EXPECT_EQ(T.NossoNumero(), E.NossoNumero);
    EXPECT_EQ(T.Carteira(), E.Carteira);
    EXPECT_EQ(T.NumeroDocumento, E.NumeroDocumento);
    EXPECT_EQ(T.Vencimento(), EncodeDate(2025, 3, 20));
    EXPECT_EQ(T.DataOcorrencia, EncodeDate(2025, 3, 4));
    EXPECT_EQ(T.Ocorrencia.Tipo, E.Tipo);
    // The text comes from the bank class of the reader, since the wording differs between banks:
    // one says Liquidacao Normal, another Liquidação normal.
    EXPECT_EQ(Lido.Banco.BancoClass().DescreveTipoOcorrencia(T.Ocorrencia.Tipo), E.Texto);
    EXPECT_EQ(T.ValorDocumento(), E.Valor);
    EXPECT_EQ(T.ValorRecebido, E.Recebido);
    EXPECT_EQ(T.DataCredito, E.DataCredito);
    EXPECT_EQ(T.MotivoRejeicaoComando, E.Motivos);
    EXPECT_EQ(T.DescricaoMotivoRejeicaoComando, E.Textos);
  }
}

// The return trailer needs no more than its record type, 9, in the first position of a
// 400-character line.
const std::string RodapeCorrespondentesIdaEVolta = MontaLinha(400, {{1, "9"}});
const Currency Cem = Currency::DeTexto("100");

}  // namespace

TEST(CorrespondentesIdaEVolta, Rendimento) {
  const PastaTemporaria Pasta;
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBancoRendimento);
  NovoTituloCorrespondentesIdaEVolta(Boleto, "06", "525", "100");
  // The two messages add a record of their own after this title, which is why two titles give five
  // lines: header, title, title, messages and trailer. Remessa[2] is still the second title.
  NovoTituloCorrespondentesIdaEVolta(Boleto, "06", "526", "100").Mensagem = {"Primeira", "Segunda"};
  const std::vector<std::string> Remessa = RemessaGravada(Boleto, Pasta);
  ASSERT_EQ(Remessa.size(), 5u);
  // The answer moves each field from its remittance position to its return position, for example
  // the due date from 121 to 147 and the value from 127 to 153. Amounts are in cents padded to 13
  // digits, so 10000 is read as 100.00.
  const auto Resposta = [&](const std::string& Linha, const std::string& Codigo,
                            const std::string& Recebido, const std::string& Credito,
                            const std::string& Motivo) {
    return MontaLinha(400, {{1, "102" + SoDigitos(Boleto.Cedente.CNPJCPF())},
                            {63, Posicoes(Linha, 66, 73)},
                            {108, "6"},
                            {109, Codigo},
                            {111, "040325"},
                            {117, Posicoes(Linha, 111, 119)},
                            {147, Posicoes(Linha, 121, 126)},
                            {153, Posicoes(Linha, 127, 139)},
                            {254, PreencheEsquerda(Recebido, 13)},
                            {296, Credito.empty() ? "" : "000001"},
                            {378, Motivo},
                            {386, Credito}});
  };
  TVEZuBoleto Lido;
  PreparaCedente(Lido, cobBancoRendimento);
  // The return header repeats positions 27 to 40 of the remittance header, so the answer carries
  // the identification that this bank was sent.
  LeResposta(
      Lido, Pasta,
      {MontaLinha(400, {{27, Posicoes(Remessa[0], 27, 40)}, {77, "633"}, {95, "050325"}}),
       Resposta(Remessa[1], "02", "0", "", ""), Resposta(Remessa[2], "06", "10000", "060325", ""),
       Resposta(Remessa[1], "03", "0", "", "00000021"), RodapeCorrespondentesIdaEVolta});
  // Three answers give three titles, even though the first and the last are about the same nosso
  // número: lines are not merged. The credit date of 6 March can only come from position 386, as
  // 296 holds the filler 000001. The rejection keeps its full code 00000021, while its description
  // starts with 21.
  Confere(Lido,
          {{"00000000525", "06", "NF25", toRetornoRegistroConfirmado, "02-Entrada Confirmada", Cem,
            Currency(), 0, {}, {}},
           {"00000000526", "06", "NF26", toRetornoLiquidado, "06-Liquidacao Normal", Cem, Cem,
            EncodeDate(2025, 3, 6), {}, {}},
           {"00000000525", "06", "NF25", toRetornoRegistroRecusado, "03-Entrada Rejeitada", Cem,
            Currency(), 0, {"00000021"},
            {"21-Movimento para título não cadastrado no sistema"}}});
}

TEST(CorrespondentesIdaEVolta, SafraBradesco) {
  const PastaTemporaria Pasta;
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobSafraBradesco);
  // The code has 14 digits, the width of positions 27 to 40 that the answer's header copies. The
  // reading component below is given the same one.
  Boleto.Cedente.CodigoCedente = "02780003923270";
  NovoTituloCorrespondentesIdaEVolta(Boleto, "09", "12353", "100");
  NovoTituloCorrespondentesIdaEVolta(Boleto, "09", "12354", "50.50");
  const std::vector<std::string> Remessa = RemessaGravada(Boleto, Pasta);
  ASSERT_EQ(Remessa.size(), 4u);
  // The trailer holds the number of titles in 8 digits and their total in cents in 15: two titles,
  // and 100.00 + 50.50 = 150.50.
  EXPECT_EQ(Posicoes(Remessa[3], 369, 391), "00000002000000000015050");
  // In this layout positions 111 to 120 of the remittance carry SeuNumero, not the document
  // number. It goes back at 38, and the document number is rebuilt at 117 from the last two digits
  // of the nosso número, so 000012353 gives NF53.
  const auto Resposta = [&](const std::string& Linha, const std::string& Codigo,
                            const std::string& Recebido, const std::string& Credito,
                            const std::string& Motivo) {
    return MontaLinha(400, {{1, "102" + SoDigitos(Boleto.Cedente.CNPJCPF())},
                            {38, Posicoes(Linha, 111, 120)},
                            {63, Posicoes(Linha, 63, 71)},
                            {105, Motivo},
                            {108, "9"},
                            {109, Codigo},
                            {111, "040325"},
                            {117, "NF" + Posicoes(Linha, 70, 71)},
                            {147, Posicoes(Linha, 121, 126)},
                            {153, Posicoes(Linha, 127, 139)},
                            {254, PreencheEsquerda(Recebido, 13)},
                            {296, Credito}});
  };
  TVEZuBoleto Lido;
  PreparaCedente(Lido, cobSafraBradesco);
  Lido.Cedente.CodigoCedente = "02780003923270";
  LeResposta(Lido, Pasta,
             {MontaLinha(400, {{27, Posicoes(Remessa[0], 27, 40)}, {77, "422"}, {95, "050325"}}),
              Resposta(Remessa[1], "02", "0", "", "000"),
              Resposta(Remessa[2], "06", "5050", "060325", "000"),
              Resposta(Remessa[1], "03", "0", "", "044"), RodapeCorrespondentesIdaEVolta});
  const Currency Meio = Currency::DeTexto("50.50");
  // The reason has three digits here, at 105. A reason of 000 leaves both lists empty, while 044
  // gives one code and its description. The nosso número comes back padded to nine digits.
  Confere(Lido, {{"000012353", "09", "NF53", toRetornoRegistroConfirmado, "02-Entrada Confirmada",
                  Cem, Currency(), 0, {}, {}},
                 {"000012354", "09", "NF54", toRetornoLiquidado, "06-Liquidacao Normal", Meio,
                  Meio, EncodeDate(2025, 3, 6), {}, {}},
                 {"000012353", "09", "NF53", toRetornoRegistroRecusado, "03-Entrada Rejeitada",
                  Cem, Currency(), 0, {"044"}, {"044-Valor do Titulo Nao Numerico ou Zerado"}}});
  // PED-53 stands only at position 38 of the answer, so this shows that the reader takes SeuNumero
  // from there and NumeroDocumento from 117.
  EXPECT_EQ(Lido.ListadeBoletos.PegaTitulo(0).SeuNumero, "PED-53");
}

TEST(CorrespondentesIdaEVolta, Bic) {
  const PastaTemporaria Pasta;
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBicBanco);
  Boleto.Cedente.Modalidade = "012";
  Boleto.Cedente.CodigoCedente = "345";
  Boleto.Cedente.CodigoTransmissao = "98765";
  TVEZuTitulo& T = NovoTituloCorrespondentesIdaEVolta(Boleto, "09", "000001", "100");
  // Naming a guarantor adds a record after the title, so a single title makes four lines.
  T.Sacado.SacadoAvalista.NomeAvalista = "Avalista Ltda";
  T.Sacado.SacadoAvalista.CNPJCPF = "11.222.333/0001-81";
  const std::vector<std::string> Remessa = RemessaGravada(Boleto, Pasta);
  ASSERT_EQ(Remessa.size(), 4u);
  // The guarantor record holds 02 for a company and then the CNPJ padded to 15 digits.
  EXPECT_EQ(Posicoes(Remessa[2], 148, 164), "02011222333000181");
  // The base reader: agency and account at 26 and 30, nosso número at 71.
  const auto Resposta = [&](const std::string& Codigo, const std::string& Recebido,
                            const std::string& Credito, const std::string& Motivo) {
    // All three answers are about the only title, at index 1. Index 2 is the guarantor record and
    // has none of these fields.
    const std::string& Linha = Remessa[1];
    return MontaLinha(400, {{1, "102" + SoDigitos(Boleto.Cedente.CNPJCPF())},
                            {22, "009"},
                            {26, "02780039232"},
                            {38, Posicoes(Linha, 111, 120)},
                            {71, Posicoes(Linha, 64, 69)},
                            {109, Codigo},
                            {111, "040325"},
                            {117, "NF01"},
                            {147, Posicoes(Linha, 121, 126)},
                            {153, Posicoes(Linha, 127, 139)},
                            {254, PreencheEsquerda(Recebido, 13)},
                            {296, Credito},
                            {319, Motivo}});
  };
  TVEZuBoleto Lido;
  PreparaCedente(Lido, cobBicBanco);
  // The return header below carries this code padded with zeros to 20 digits from position 27.
  Lido.Cedente.CodigoCedente = "345";
  LeResposta(Lido, Pasta,
             {MontaLinha(400, {{27, "00000000000000000345"}, {77, "237"}, {95, "050325"}}),
              Resposta("02", "0", "", "00"), Resposta("06", "10000", "060325", "00"),
              Resposta("03", "0", "", "08"), RodapeCorrespondentesIdaEVolta});
  // The meaning of a reason depends on the occurrence it comes with: 00 is Ocorrencia aceita for
  // an entry and Titulo pago com dinheiro for a payment. Unlike the 000 of SafraBradesco, 00 is
  // kept as a reason.
  Confere(Lido, {{"000001", "09", "NF01", toRetornoRegistroConfirmado, "02-Entrada Confirmada",
                  Cem, Currency(), 0, {"00"}, {"00-Ocorrencia aceita"}},
                 {"000001", "09", "NF01", toRetornoLiquidado, "06-Liquidação normal", Cem, Cem,
                  EncodeDate(2025, 3, 6), {"00"}, {"00-Titulo pago com dinheiro"}},
                 {"000001", "09", "NF01", toRetornoRegistroRecusado, "03-Entrada Rejeitada", Cem,
                  Currency(), 0, {"08"}, {"Nosso numero invalido"}}});
}

TEST(CorrespondentesIdaEVolta, BradescoSICOOB) {
  const PastaTemporaria Pasta;
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBradescoSICOOB);
  Boleto.Cedente.Convenio = "123";
  // Three messages still need just one extra record, so the file has four lines.
  NovoTituloCorrespondentesIdaEVolta(Boleto, "09", "000001", "100").Mensagem = {"Um", "Dois",
                                                                                "Tres"};
  const std::vector<std::string> Remessa = RemessaGravada(Boleto, Pasta);
  ASSERT_EQ(Remessa.size(), 4u);
  // The extra record starts with the second message, not the first. Each message takes 80
  // positions and is written in capitals.
  EXPECT_EQ(Posicoes(Remessa[2], 2, 161),
            PreencheDireita("DOIS", 80) + PreencheDireita("TRES", 80));
  const auto Resposta = [&](const std::string& Codigo, const std::string& Recebido,
                            const std::string& Credito, const std::string& Motivo) {
    const std::string& Linha = Remessa[1];
    // Positions 38 to 62 go back unchanged and bring SeuNumero with them, while the document
    // number moves from 111 to 117 and the six digits of the nosso número stay at 76.
    return MontaLinha(400, {{1, "102" + SoDigitos(Boleto.Cedente.CNPJCPF())},
                            {38, Posicoes(Linha, 38, 62)},
                            {76, Posicoes(Linha, 76, 81)},
                            {108, "9"},
                            {109, Codigo},
                            {111, "040325"},
                            {117, Posicoes(Linha, 111, 120)},
                            {147, Posicoes(Linha, 121, 126)},
                            {153, Posicoes(Linha, 127, 139)},
                            {254, PreencheEsquerda(Recebido, 13)},
                            {296, Credito},
                            {319, Motivo}});
  };
  TVEZuBoleto Lido;
  PreparaCedente(Lido, cobBradescoSICOOB);
  // The header identifies the beneficiary at 101 by agency 0278 and digit 5, then account 0039232
  // and digit 7, without separators.
  LeResposta(Lido, Pasta,
             {MontaLinha(400, {{77, "756"}, {95, "050325"}, {101, "0278500392327"}}),
              Resposta("02", "0", "", "00"), Resposta("06", "10000", "060325", "00"),
              Resposta("03", "0", "", "0809"), RodapeCorrespondentesIdaEVolta});
  // Reasons are read from 319 in pairs of digits, so 0809 becomes 08 and 09, each with its own
  // text in the same order. For a payment, 00 has a different description here than in the Bic
  // test.
  Confere(Lido, {{"000001", "09", "NF01", toRetornoRegistroConfirmado, "02-Entrada Confirmada",
                  Cem, Currency(), 0, {"00"}, {"00-Ocorrencia aceita"}},
                 {"000001", "09", "NF01", toRetornoLiquidado, "06-Liquidação normal", Cem, Cem,
                  EncodeDate(2025, 3, 6), {"00"}, {"00 - Outros Motivos"}},
                 {"000001", "09", "NF01", toRetornoRegistroRecusado, "03-Entrada Rejeitada", Cem,
                  Currency(), 0, {"08", "09"},
                  {"Nosso numero invalido", "Nosso numero duplicado"}}});
  EXPECT_EQ(Lido.ListadeBoletos.PegaTitulo(0).SeuNumero, "PED-01");
}
