// Banco Rendimento: the CNAB 400 remittance, the return with its motive
// texts and the beneficiary's checks, and a round trip.
#include <gtest/gtest.h>

#include <functional>

#include "boleto/ArquivoCnab.h"
#include "boleto/Boleto.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

// The agency and account are set after the shared PreparaCedente, so these values are the ones
// that stand. The later checks expect the beneficiary code 4567890, which is not set here.
void PreparaRendimento(TVEZuBoleto& Boleto) {
  PreparaCedente(Boleto, cobBancoRendimento);
  Boleto.Cedente.AtribuiAgencia("1172");
  Boleto.Cedente.AtribuiConta("0403005");
}

// Returns a reference into the list of Boleto, not a copy, so a test can still change single
// fields before RemessaDeRendimento builds the lines. The defaults give the baseline that the
// expected columns are worked from: 100,00 due on 20/03/2025, payer a company.
TVEZuTitulo& NovoTituloRendimento(TVEZuBoleto& Boleto, const std::string& NossoNumero) {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira("06");
  T.AtribuiNossoNumero(NossoNumero);
  T.NumeroDocumento = "NF123";
  T.EspecieDoc = "DM";
  T.DataDocumento = EncodeDate(2025, 3, 1);
  T.AtribuiVencimento(EncodeDate(2025, 3, 20));
  T.AtribuiValorDocumento(Currency::DeTexto("100"));
  T.Sacado.NomeSacado = "Pagadora Ação Ltda";
  T.Sacado.Pessoa = pJuridica;
  T.Sacado.CNPJCPF = "11.222.333/0001-81";
  T.Sacado.Logradouro = "Rua das Flores";
  T.Sacado.Numero = "12";
  T.Sacado.Bairro = "Centro";
  T.Sacado.Cidade = "São Paulo";
  T.Sacado.UF = "SP";
  T.Sacado.CEP = "01310-100";
  return T;
}

// Order matters: the lines carry running numbers in columns 395 to 400, so the trailer has to be
// built after the last detail. A title can add a second line for its messages, so the size of the
// result is not simply the titles plus two.
std::vector<std::string> RemessaDeRendimento(TVEZuBoleto& Boleto) {
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa;
  Banco.MontaCabecalhoRemessa400(1, Remessa);
  for (size_t I = 0; I < Boleto.ListadeBoletos.Quantidade(); ++I)
    Banco.MontaDetalheRemessa400(Boleto.ListadeBoletos.PegaTitulo(I), Remessa);
  Banco.MontaRodapeRemessa400(Remessa);
  return Remessa;
}

// A header of the bank for the tests' beneficiary, file 7 of 03/03/2025.
std::string CabecalhoRendimento(const std::string& Banco = "633",
                                const std::string& Codigo = "00000004567890") {
  // Pairs are the 1-based column and the text that starts there. The file number 00007 and the
  // date 030325 come back in the tests as 7 and 03/03/2025.
  return MontaLinha(400, {{1, "02RETORNO01COBRANCA"},
                          {27, Codigo},
                          {47, "EMPRESA RETORNO LTDA"},
                          {77, Banco},
                          {95, "030325"},
                          {109, "00007"}});
}

// Fields hold the raw text of the file, so Valor 0000000010000 is 100,00 in cents. The tests use
// designated initialisers, which must follow the order of declaration; moving a field here can
// stop them from compiling.
struct TDetalhe {
  std::string Codigo = "02", NossoNumero = "000000525", Vencimento = "200325",
              Valor = "0000000010000", Recebido = "", Motivo = "", Credito = "",
              Inscricao = "02", Documento = "11222333000181", Seu = "PED-1";
};

// Motivo has to be eight characters to fill columns 378 to 385, just before the credit date at
// 386. An empty Credito also leaves column 296 blank, which gives a detail without credit data.
std::string DetalheRendimento(const TDetalhe& D) {
  return MontaLinha(400, {{1, "1" + D.Inscricao + D.Documento},
                          {38, D.Seu},
                          {63, D.NossoNumero},
                          {108, "6"},
                          {109, D.Codigo},
                          {111, "040325"},
                          {117, "NF123"},
                          {147, D.Vencimento},
                          {153, D.Valor},
                          {254, PreencheEsquerda(D.Recebido, 13)},
                          {296, D.Credito.empty() ? "" : "000001"},
                          {378, D.Motivo},
                          {386, D.Credito}});
}

const std::string RodapeRendimento = MontaLinha(400, {{1, "9"}});

}  // namespace

TEST(Rendimento, CabecalhoDetalheERodape) {
  TVEZuBoleto Boleto;
  PreparaRendimento(Boleto);
  TVEZuTitulo& T = NovoTituloRendimento(Boleto, "525");
  // Two messages are the fewest that bring in the extra record, hence four lines instead of three.
  T.Mensagem = {"Primeira", "Segunda linha"};
  T.Sacado.SacadoAvalista.NomeAvalista = "Avalista";
  T.DataProtesto = EncodeDate(2025, 3, 27);
  const std::vector<std::string> Remessa = RemessaDeRendimento(Boleto);
  // An ASSERT, because the checks below index up to Remessa[3].
  ASSERT_EQ(Remessa.size(), 4u);
  EXPECT_TRUE(LargurasCorretas(Remessa, 400));
  ConfereTrechos(Remessa[0], {{1, 26, "01REMESSA01COBRANCA       "},
                              {27, 40, "00000004567890"},
                              {47, 76, PreencheDireita("EMPRESA AÇÃO LTDA", 30)},
                              {77, 94, "633RENDIMENTO     "},
                              {95, 100, "030325"},
                              {395, 400, "000001"}});
  // Some spans cover several fields. Columns 127 to 150 join 0000000010000 (100,00 in cents), 633,
  // five zeros, the kind 01 for DM and N; the 01 straddles the two joined literals. In 327 to 351,
  // SÃO PAULO fills 9 of its 15 columns, so an accented letter counts as one. At 392, 07 is the
  // days from 20/03 to the protest on 27/03, and 000002 is the line number.
  ConfereTrechos(Remessa[1], {{1, 17, "10211222333000181"},
                              {18, 31, "00000004567890"},
                              {63, 73, "00000000525"},
                              {90, 103, "00000000000000"},
                              {104, 110, "01  101"},
                              {111, 126, "NF123     200325"},
                              {127, 150, "0000000010000633000000" "1N"},
                              {219, 234, "0211222333000181"},
                              {235, 274, PreencheDireita("PAGADORA AÇÃO LTDA", 40)},
                              {275, 314, PreencheDireita("RUA DAS FLORES 12 ", 40)},
                              {315, 326, "CENTRO      "},
                              {327, 351, "01310100SÃO PAULO      SP"},
                              {352, 381, PreencheDireita("AVALISTA", 30)},
                              {392, 400, "070000002"}});
  // The message record starts with the second message, at column 3; the first one does not appear
  // in it. With no third message, columns 83 to 394 stay blank.
  ConfereTrechos(Remessa[2], {{1, 2, "20"},
                              {3, 82, PreencheDireita("SEGUNDA LINHA", 80)},
                              {83, 394, Brancos(312)},
                              {395, 400, "000003"}});
  EXPECT_EQ(Remessa[3], "9" + Brancos(393) + "000004");
}

TEST(Rendimento, CamposDoDetalhe) {
  // Each case changes the baseline title and checks one span of its detail line. Edge results
  // worth keeping: " NP " is matched despite its blanks, an unknown kind passes through as "X ", a
  // discount date of 31/12/1999 becomes zeros, and a protest one day before the due date gives 00,
  // not a negative count. Columns 2 to 3 depend on the payer's type, as 219 to 220 do.
  const struct {
    const char* Caso;
    std::function<void(TVEZuTitulo&)> Ajusta;
    size_t Inicio, Fim;
    std::string Esperado;
  } Casos[] = {
      {"multa fixa de 5,00 em 100,00",
       [](TVEZuTitulo& T) {
         // A fixed 5,00 on a title of 100,00 is 5 %. Column 90 holds 2 and the other 13 hold the
         // rate with four decimals, 0000000050000, the same form in which 2 % ends in 20000.
         T.PercentualMulta = Currency(5);
         T.MultaValorFixo = true;
       },
       90, 103, "20000000050000"},
      {"multa de 2 %", [](TVEZuTitulo& T) { T.PercentualMulta = Currency(2); }, 90, 103, "20000000020000"},
      {"pagador de outro tipo", [](TVEZuTitulo& T) { T.Sacado.Pessoa = pOutras; }, 2, 3, "04"},
      {"pagador nenhum", [](TVEZuTitulo& T) { T.Sacado.Pessoa = pNenhum; }, 219, 220, "04"},
      {"pessoa física", [](TVEZuTitulo& T) { T.Sacado.Pessoa = pFisica; }, 219, 220, "01"},
      {"baixa", [](TVEZuTitulo& T) { T.Ocorrencia.Tipo = toRemessaBaixar; }, 109, 110, "02"},
      {"valor alterado", [](TVEZuTitulo& T) { T.Ocorrencia.Tipo = toRemessaAlterarValorTitulo; },
       109, 110, "20"},
      {"não protestar", [](TVEZuTitulo& T) { T.Ocorrencia.Tipo = toRemessaNaoProtestar; }, 109,
       110, "01"},
      {"título vinculado", [](TVEZuTitulo& T) { T.CaracTitulo = tcVinculada; }, 108, 108, "2"},
      {"nota promissória", [](TVEZuTitulo& T) { T.EspecieDoc = " NP "; }, 148, 149, "02"},
      {"espécie fora da tabela", [](TVEZuTitulo& T) { T.EspecieDoc = "X"; }, 148, 149, "X "},
      {"desconto antes de 2000", [](TVEZuTitulo& T) { T.DataDesconto = EncodeDate(1999, 12, 31); },
       174, 179, "000000"},
      {"desconto", [](TVEZuTitulo& T) { T.DataDesconto = EncodeDate(2025, 3, 15); }, 174, 179,
       "150325"},
      {"protesto antes do vencimento",
       [](TVEZuTitulo& T) { T.DataProtesto = EncodeDate(2025, 3, 19); }, 392, 393, "00"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TVEZuBoleto Boleto;
    PreparaRendimento(Boleto);
    // The change has to come before the remittance is built, since the lines are made from the
    // title as it stands then.
    C.Ajusta(NovoTituloRendimento(Boleto, "525"));
    const std::vector<std::string> Remessa = RemessaDeRendimento(Boleto);
    // No case sets messages, so the file is header, detail and trailer, and Remessa[1] is the
    // detail.
    ASSERT_EQ(Remessa.size(), 3u);
    EXPECT_TRUE(LargurasCorretas(Remessa, 400));
    EXPECT_EQ(Posicoes(Remessa[1], C.Inicio, C.Fim), C.Esperado);
  }
}

// None or one message leaves three lines; two or more add a single record, even with six.
TEST(Rendimento, RegistroDeMensagensSoComDuasLinhasOuMais) {
  const struct {
    std::vector<std::string> Mensagem;
    size_t Linhas;
  } Casos[] = {{{}, 3}, {{"UMA"}, 3}, {{"UMA", "DUAS"}, 4}, {{"1", "2", "3", "4", "5", "6"}, 4}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Mensagem.size());
    TVEZuBoleto Boleto;
    PreparaRendimento(Boleto);
    NovoTituloRendimento(Boleto, "1").Mensagem = C.Mensagem;
    const std::vector<std::string> Remessa = RemessaDeRendimento(Boleto);
    ASSERT_EQ(Remessa.size(), C.Linhas);
    EXPECT_TRUE(LargurasCorretas(Remessa, 400));
    if (C.Linhas == 4) {
      // The record has four slots of 80 after the "20", so it ends at column 2 + 4 * 80 = 322.
      // They take messages 2 to 5; of the six in the last case, the first and the sixth are
      // absent. The literals "3", "4" and "5" fit because that case alone has more than two
      // messages.
      EXPECT_EQ(Posicoes(Remessa[2], 1, 322),
                "20" + PreencheDireita(C.Mensagem[1], 80) +
                    PreencheDireita(C.Mensagem.size() > 2 ? "3" : "", 80) +
                    PreencheDireita(C.Mensagem.size() > 3 ? "4" : "", 80) +
                    PreencheDireita(C.Mensagem.size() > 4 ? "5" : "", 80));
    }
  }
}

TEST(Rendimento, OcorrenciasEMotivos) {
  TVEZuBoleto Boleto;
  PreparaRendimento(Boleto);
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  // A type can be recognised and still have no text, as 7 shows, and an unknown code such as 99
  // falls to toRetornoOutrasOcorrencias. The text for 40 ends in a blank that the comparison
  // needs.
  const struct {
    int Codigo;
    TVEZuTipoOcorrencia Tipo;
    const char* Texto;
  } Codigos[] = {
      {2, toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
      {6, toRetornoLiquidado, "06-Liquidacao Normal"},
      {7, toRetornoLiquidadoParcialmente, ""},
      {40, toRetornoBaixaPorProtesto, "40-Tarifa de Entrada (debitada na Liquidação) "},
      {99, toRetornoOutrasOcorrencias, ""},
  };
  for (const auto& C : Codigos) {
    SCOPED_TRACE(C.Codigo);
    EXPECT_EQ(Banco.ConverteCodigoParaOcorrencia(C.Codigo), C.Tipo);
    EXPECT_EQ(Banco.DescreveTipoOcorrencia(C.Tipo), C.Texto);
  }
  // The way back is no inverse: 99 is read as toRetornoOutrasOcorrencias, which is written as 02,
  // the code of a confirmed entry.
  EXPECT_EQ(Banco.ConverteOcorrenciaParaCodigo(toRetornoOutrasOcorrencias), "02");
  EXPECT_EQ(Banco.ConverteOcorrenciaParaCodigo(toRetornoLiquidadoParcialmente), "07");

  // The motive is the whole eight-digit field as a number. "00000003" is 3 and finds its text,
  // while "03000000" is 3000000, finds none and is shown by three digits as 300; likewise 9
  // becomes 009. For toRetornoRegistroConfirmado the result is empty.
  const struct {
    TVEZuTipoOcorrencia Tipo;
    int Motivo;
    const char* Texto;
  } Motivos[] = {
      {toRetornoRegistroRecusado, 3,
       "03-CEP inválido – Não temos cobrador – Cobrador não Localizado"},
      {toRetornoRegistroRecusado, 3000000, "300 - Outros Motivos"},
      {toRetornoLiquidadoEmCartorio, 9, "009 - Outros Motivos"},
      {toRetornoLiquidadoEmCartorio, 8, "08-Solicitação de baixa para título em float"},
      {toRetornoBaixadoFrancoPagamento, 99, "99-Ocorrência desconhecida na remessa"},
      {toRetornoRegistroConfirmado, 3, ""},
  };
  for (const auto& M : Motivos) {
    SCOPED_TRACE(M.Motivo);
    EXPECT_EQ(Banco.DescreveMotivoRejeicao(M.Tipo, M.Motivo), M.Texto);
  }

  // These codes differ from those written in the detail: CamposDoDetalhe expects 20 for a changed
  // value, but here 47 gives that type and 20 gives toRemessaRegistrar.
  const struct {
    int Codigo;
    TVEZuTipoOcorrencia Tipo;
  } Comandos[] = {{2, toRemessaBaixar},
                  {10, toRemessaNaoProtestar},
                  {47, toRemessaAlterarValorTitulo},
                  {20, toRemessaRegistrar}};
  for (const auto& C : Comandos) {
    SCOPED_TRACE(C.Codigo);
    EXPECT_EQ(Banco.ConverteCodigoParaOcorrenciaRemessa(C.Codigo), C.Tipo);
  }
}

TEST(Rendimento, Retorno) {
  TVEZuBoleto Boleto;
  PreparaRendimento(Boleto);
  // The four details become four titles in file order; the line of type 4 and the trailer add
  // none.
  Boleto.Banco.BancoClass().LeRetorno400(
      {CabecalhoRendimento(),
       DetalheRendimento({.Codigo = "03", .Vencimento = "000000", .Motivo = "00000003"}),
       DetalheRendimento({.Codigo = "03", .Motivo = "03000000"}),
       DetalheRendimento({.Codigo = "06", .Recebido = "10250", .Credito = "060325"}),
       DetalheRendimento({.Codigo = "02", .Motivo = "00000009"}), MontaLinha(400, {{1, "4"}}),
       RodapeRendimento});
  EXPECT_EQ(Boleto.NumeroArquivo, 7);
  EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2025, 3, 3));
  EXPECT_EQ(Boleto.Cedente.TipoInscricao, pJuridica);
  // The name stays that of the prepared beneficiary, not the EMPRESA RETORNO LTDA of the header,
  // as LeCedenteRetorno is not set here.
  EXPECT_EQ(Boleto.Cedente.Nome, "Empresa Ação Ltda");
  ASSERT_EQ(Boleto.ListadeBoletos.Quantidade(), 4u);
  const TVEZuTitulo& Recusado = Boleto.ListadeBoletos.PegaTitulo(0);
  // A due date of 000000 leaves the title's default, so a fresh title serves as the reference.
  // This adds a fifth title, so the count must be checked before it, and Recusado is used
  // afterwards, so growing the list must not move its titles.
  EXPECT_EQ(Recusado.Vencimento(), Boleto.CriaTituloNaLista().Vencimento());
  EXPECT_EQ(Recusado.SeuNumero, "PED-1");
  EXPECT_EQ(Recusado.NumeroDocumento, "NF123");
  EXPECT_EQ(Recusado.DataOcorrencia, EncodeDate(2025, 3, 4));
  EXPECT_EQ(Recusado.Ocorrencia.Tipo, toRetornoRegistroRecusado);
  // The raw text is kept with its zeros, beside the description.
  EXPECT_EQ(Recusado.MotivoRejeicaoComando, std::vector<std::string>{"00000003"});
  EXPECT_EQ(Recusado.DescricaoMotivoRejeicaoComando,
            std::vector<std::string>{
                "03-CEP inválido – Não temos cobrador – Cobrador não Localizado"});
  EXPECT_EQ(Boleto.ListadeBoletos.PegaTitulo(1).DescricaoMotivoRejeicaoComando,
            std::vector<std::string>{"300 - Outros Motivos"});
  const TVEZuTitulo& Pago = Boleto.ListadeBoletos.PegaTitulo(2);
  EXPECT_EQ(Pago.Vencimento(), EncodeDate(2025, 3, 20));
  EXPECT_EQ(Pago.ValorDocumento(), Currency::DeTexto("100"));
  // 10250 cents, the digits given in Recebido.
  EXPECT_EQ(Pago.ValorRecebido, Currency::DeTexto("102.5"));
  EXPECT_EQ(Pago.DataCredito, EncodeDate(2025, 3, 6));
  // A blank motive field adds no entry, whereas the next title has a motive without a text and so
  // gets one empty description.
  EXPECT_TRUE(Pago.MotivoRejeicaoComando.empty());
  EXPECT_EQ(Boleto.ListadeBoletos.PegaTitulo(3).DescricaoMotivoRejeicaoComando,
            std::vector<std::string>{""});
}

TEST(Rendimento, RetornoDeOutrosOuComCedenteDoArquivo) {
  TVEZuBoleto Boleto;
  PreparaRendimento(Boleto);
  Boleto.NomeArqRetorno = "ret.txt";
  NovoTituloRendimento(Boleto, "1");
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  EXPECT_EQ(
      MensagemDe([&] {
        Banco.LeRetorno400({CabecalhoRendimento("237"), DetalheRendimento({}), RodapeRendimento});
      }),
      "ret.txt não é um arquivo de retorno do RENDIMENTO");
  // Another bank's code is refused before the file number is stored.
  EXPECT_EQ(Boleto.NumeroArquivo, 0);
  EXPECT_EQ(MensagemDe([&] {
              Banco.LeRetorno400({CabecalhoRendimento("633", "00000009999999"),
                                  DetalheRendimento({}), RodapeRendimento});
            }),
            "Código da Empresa do arquivo inválido.");
  // Here the bank matches and the beneficiary code does not. The number and date of the header are
  // already stored by then, but the beneficiary and the one existing title are unchanged.
  EXPECT_EQ(Boleto.NumeroArquivo, 7);
  EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2025, 3, 3));
  EXPECT_EQ(Boleto.Cedente.CodigoCedente, "4567890");
  EXPECT_EQ(Boleto.ListadeBoletos.Quantidade(), 1u);

  // With this flag the same foreign code is accepted and the beneficiary is taken from the file,
  // so it must be set after the two refusals above.
  Boleto.LeCedenteRetorno = true;
  Banco.LeRetorno400({CabecalhoRendimento("633", "00000009999999"),
                      DetalheRendimento({.Inscricao = "01", .Documento = "00012345678909"}),
                      RodapeRendimento});
  const TVEZuCedente& C = Boleto.Cedente;
  // The code is kept at its full 14 digits, zeros included.
  EXPECT_EQ(C.CodigoCedente, "00000009999999");
  EXPECT_EQ(C.Nome, "EMPRESA RETORNO LTDA");
  // The type and document come from the detail, as the header built here has neither. For type 01
  // the 14 columns 00012345678909 are cut to the 11 digits of a CPF.
  EXPECT_EQ(C.TipoInscricao, pFisica);
  EXPECT_EQ(SoDigitos(C.CNPJCPF()), "12345678909");
  // Agency and account match digits 1 to 4 and 5 to 11 of the code 00000009999999, that is 0000
  // and 0009999.
  EXPECT_EQ(C.Agencia(), "0000");
  EXPECT_EQ(C.Conta(), "0009999");
}
