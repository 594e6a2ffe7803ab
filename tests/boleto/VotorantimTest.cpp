// Banco Votorantim: check digit, barcode, printed fields, CNAB 400 records,
// return codes and motives, the refused CNAB 240 and a round trip.
#include <gtest/gtest.h>

#include <filesystem>

#include "boleto/ArquivoCnab.h"
#include "boleto/Boleto.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

// The title is created inside the Boleto's own list and handed back by reference, so what a test
// changes through it is what the remittance reads later. The fixed values can be traced in the
// records below: the due date becomes "200325" and 100.00 becomes 10000 cents.
TVEZuTitulo& NovoTituloVotorantim(TVEZuBoleto& Boleto, const std::string& NossoNumero) {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira("1");
  T.AtribuiNossoNumero(NossoNumero);
  T.NumeroDocumento = "NF123";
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

// The agreement number goes in after PreparaCedente has chosen the bank. It comes back padded with
// zeros, at the start of the barcode's last 25 digits and from position 18 of the detail record.
void PreparaVotorantim(TVEZuBoleto& Boleto) {
  PreparaCedente(Boleto, cobBancoVotorantim);
  Boleto.Cedente.Convenio = "123456";
}

// The general digit computed here, apart from the layout: modulo 11 of the
// 43 other digits, weights 2 to 9 from the right; 0, 10 and 11 give 1.
char DigitoGeral(const std::string& Codigo) {
  // Index 4 is the digit under check, so it is cut out: 4 digits before it and 39 after it make
  // the 43.
  const std::string Outros = Codigo.substr(0, 4) + Codigo.substr(5);
  int Soma = 0, Peso = 2;
  for (auto C = Outros.rbegin(); C != Outros.rend(); ++C) {
    Soma += (*C - '0') * Peso;
    Peso = Peso == 9 ? 2 : Peso + 1;
  }
  // The remainder is 0 to 10, so the difference runs from 1 to 11. A sum of 12 leaves 1 and gives
  // 10, which becomes '1'; a sum of 5 gives '6'.
  const int Digito = 11 - Soma % 11;
  return Digito == 0 || Digito > 9 ? '1' : static_cast<char>('0' + Digito);
}

}  // namespace

TEST(Votorantim, DigitoDoNossoNumero) {
  // The weights start at 2 on the right: a final 1 gives 1*2 = 2 and 11 - 2 = 9, and a final 31
  // gives 2 + 3*3 = 11. Unlike the barcode digit, a remainder of 1 gives "0" here, while a
  // remainder of 0 gives "1".
  const struct {
    const char* NossoNumero;
    const char* Digito;
  } Casos[] = {
      {"0000000001", "9"},
      {"0000000011", "6"},  // sum 5
      {"0000000031", "1"},  // sum 11: remainder 0
      {"0000000006", "0"},  // sum 12: remainder 1
  };
  TVEZuBoleto Boleto;
  PreparaVotorantim(Boleto);
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.NossoNumero);
    const TVEZuTitulo& T = NovoTituloVotorantim(Boleto, C.NossoNumero);
    EXPECT_EQ(Boleto.Banco.CalculaDigitoNossoNumero(T), C.Digito);
  }
}

TEST(Votorantim, CodigoDeBarrasECamposImpressos) {
  TVEZuBoleto Boleto;
  PreparaVotorantim(Boleto);
  const TVEZuTitulo& T = NovoTituloVotorantim(Boleto, "12345");
  const std::string Codigo = Boleto.Banco.MontaCodigoBarras(T);
  // Asserted rather than expected, because the lines below index and cut the text, and substr
  // throws when it starts past the end.
  ASSERT_EQ(Codigo.size(), 44u);
  EXPECT_EQ(Codigo.substr(0, 4), "6559");
  EXPECT_EQ(Codigo[4], DigitoGeral(Codigo));
  // The due date factor comes from the same library, so this checks where it stands in the
  // barcode, not how it is computed.
  EXPECT_EQ(Codigo.substr(5, 4), Boleto.Banco.BancoClass().CalculaFatorVencimento(T.Vencimento()));
  EXPECT_EQ(Codigo.substr(9, 10), "0000010000");
  // The 25 digits are the agreement padded to ten (0000123456), 500, the title's number padded to
  // ten (0000012345) and 00.
  EXPECT_EQ(Codigo.substr(19),
            "0000123456500"
            "000001234500");
  // The general hook for these digits gives nothing for this bank, so the 25 digits checked above
  // do not come from it.
  EXPECT_EQ(Boleto.Banco.BancoClass().MontaCampoLivre(T), "");

  // The printed number has nine digits, one fewer than in the barcode and in the remittance.
  EXPECT_EQ(Boleto.Banco.PegaNossoNumeroImpresso(T), "000012345");
  EXPECT_EQ(Boleto.Banco.BancoClass().PegaAgenciaContaImpressa(T), "00278 / 000392327");
  EXPECT_EQ(T.LocalPagamento, "Pagar preferencialmente nas agencias do Banco Votorantim");
}

TEST(Votorantim, RemessaCnab400) {
  TVEZuBoleto Boleto;
  PreparaVotorantim(Boleto);
  TVEZuTitulo& T = NovoTituloVotorantim(Boleto, "12345");
  // These values need converting on the way out: the blanks around DS must be dropped before it is
  // looked up as 08, "6" becomes 06, and 0.33 becomes 33 cents in thirteen digits.
  T.Ocorrencia.Tipo = toRemessaSustarProtesto;
  T.EspecieDoc = " DS ";
  T.Aceite = acSim;
  T.Instrucao1 = "6";
  T.ValorMoraJuros = Currency::DeTexto("0.33");
  T.DiasDeProtesto = 5;
  T.Sacado.SacadoAvalista.NomeAvalista = "Avalista São Jorge";
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa;
  // The three calls append to the same vector, so their order is the order of the file, and the
  // records end in 000001, 000002 and 000003.
  Banco.MontaCabecalhoRemessa400(7, Remessa);
  Banco.MontaDetalheRemessa400(T, Remessa);
  Banco.MontaRodapeRemessa400(Remessa);
  ASSERT_EQ(Remessa.size(), 3u);
  EXPECT_TRUE(LargurasCorretas(Remessa, 400));

  // Positions count from 1 and in characters, not bytes: 47 to 76 holds 30 characters although Ç
  // and à take two bytes each in UTF-8. The last eleven are CL, the file number 7 as 007 and the
  // record number.
  ConfereTrechos(Remessa[0], {{1, 26, "01REMESSA01COBRANCA       "},
                              {27, 46, std::string(20, ' ')},
                              {47, 76, "EMPRESA AÇÃO LTDA             "},
                              {77, 99, "655BANCO VOTORANTIM S/A"},
                              {100, 105, "030325"},
                              {390, 400, "CL007000001"}});
  // Some stretches join several fields. 63 to 77 is the number 0000012345, then 001, then command
  // 18 for toRemessaSustarProtesto. 78 to 106 is the document number filled with zeros to ten, the
  // due date and the value in thirteen digits. 107 to 123 is the bank, agency 00278, species 08, A
  // for accepted and the document date.
  ConfereTrechos(Remessa[1], {{1, 37, "10211222333000181000000123456        "},
                              {38, 62, std::string(20, ' ') + "NF123"},
                              {63, 77, "000001234500118"},
                              {78, 106, "00000NF1232003250000000010000"},
                              {107, 123,
                               "6550027808"
                               "A010325"},
                              {124, 137, "0600" + std::string(10, ' ')},
                              {138, 156, "0000000000033000000"},
                              {196, 211, "0211222333000181"},
                              {212, 251, "Pagadora Ação Ltda                      "},
                              {252, 291, "Rua das Flores 12" + std::string(23, ' ')},
                              {292, 303, "Centro      "},
                              {304, 311, "01310100"},
                              {312, 328, "São Paulo      SP"},
                              {329, 368, "Avalista São Jorge                      "},
                              {369, 400, "200325050" + std::string(17, ' ') + "000002"}});
  EXPECT_EQ(Remessa[2], "9" + std::string(393, ' ') + "000003");
}

TEST(Votorantim, ComandosEEspecies) {
  TVEZuBoleto Boleto;
  PreparaVotorantim(Boleto);
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  // Two rows share a code with others: NP is written as 01 like DM, and toRemessaProtestar goes
  // out with the 01 of a plain registration.
  const struct {
    TVEZuTipoOcorrencia Tipo;
    const char* Especie;
    const char* Comando;
    const char* CodigoEspecie;
  } Casos[] = {
      {toRemessaRegistrar, "DM", "01", "01"},
      {toRemessaBaixar, "CC", "02", "31"},
      {toRemessaProrrogarVencimento, "NP", "06", "01"},
      {toRemessaAlterarVencimento, "DS", "08", "08"},
      {toRemessaRegistrarDireta, "DM", "48", "01"},
      {toRemessaProtestar, "DM", "01", "01"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Comando);
    TVEZuTitulo& T = NovoTituloVotorantim(Boleto, "1");
    T.Ocorrencia.Tipo = C.Tipo;
    T.EspecieDoc = C.Especie;
    // A new vector on each turn keeps this title's record at index 0, although the Boleto's list
    // keeps growing.
    std::vector<std::string> Remessa;
    Banco.MontaDetalheRemessa400(T, Remessa);
    EXPECT_EQ(Posicoes(Remessa[0], 76, 77), C.Comando);
    EXPECT_EQ(Posicoes(Remessa[0], 115, 116), C.CodigoEspecie);
  }
  // Reading does not mirror writing: 06 is written for toRemessaProrrogarVencimento but read as
  // toRemessaAlterarVencimento, the same as 08. The unlisted code 99 falls back to
  // toRemessaRegistrar.
  const struct {
    int Codigo;
    TVEZuTipoOcorrencia Tipo;
  } Lidos[] = {{2, toRemessaBaixar},
               {6, toRemessaAlterarVencimento},
               {8, toRemessaAlterarVencimento},
               {7, toRemessaAlterarExclusivoCliente},
               {18, toRemessaCancelarInstrucaoProtestoBaixa},
               {11, toRemessaAlterarNumeroDiasBaixa},
               {1, toRemessaRegistrar},
               {99, toRemessaRegistrar}};
  for (const auto& L : Lidos) {
    SCOPED_TRACE(L.Codigo);
    EXPECT_EQ(Banco.ConverteCodigoParaOcorrenciaRemessa(L.Codigo), L.Tipo);
  }
}

TEST(Votorantim, RecusaCnab240) {
  TVEZuBoleto Boleto;
  PreparaVotorantim(Boleto);
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  const TVEZuTitulo& T = NovoTituloVotorantim(Boleto, "1");
  // The calls are held in lambdas so that MensagemDe can run them one by one and return the error
  // text. They capture Banco and T by reference, and both live until the test ends.
  const std::function<void()> Operacoes[] = {
      [&] { Banco.MontaCabecalhoRemessa240(1); },
      [&] { Banco.MontaDetalheRemessa240(T); },
      [&] { Banco.MontaRodapeRemessa240({}); },
      [&] { Banco.LeRetorno240({std::string(240, ' ')}); },
  };
  for (const auto& Operacao : Operacoes)
    EXPECT_EQ(MensagemDe(Operacao), "CNAB 240 não implementado.");
}

TEST(Votorantim, OcorrenciasEMotivos) {
  TVEZuBoleto Boleto;
  PreparaVotorantim(Boleto);
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  const struct {
    int Codigo;
    TVEZuTipoOcorrencia Tipo;
    const char* Texto;
  } Casos[] = {
      {2, toRetornoRegistroConfirmado, "02-ENTRADA CONFIRMADA"},
      {6, toRetornoLiquidado, "06-LIQUIDAÇÃO NORMAL"},
      {18, toRetornoConfirmacaoInstrucaoAlteracaoDiasBaixaAutomatica,
       "18-CONFIRMAÇÃO DA INSTRUÇÃO DE ALTERAÇÃO DE DIAS PARA BAIXA AUTOMATICA"},
      {24, toRetornoConfirmacaoAlteracaoDiasBaixaAutomatica,
       "24-CONFIRMAÇÃO DE ALTERAÇÃO DE DIAS PARA BAIXA AUTOMATICA"},
      {51, toRetornoAlteracaoQuantidadeParcela, "51-ALTERAÇÃO DA QUANTIDADE DE PARCELAS"},
      {99, toRetornoOutrasOcorrencias, ""},  // no row says what it is
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Codigo);
    EXPECT_EQ(Banco.ConverteCodigoParaOcorrencia(C.Codigo), C.Tipo);
    EXPECT_EQ(Banco.DescreveTipoOcorrencia(C.Tipo), C.Texto);
  }
  // The way back is not symmetric: 99 is read as toRetornoOutrasOcorrencias, but that type is
  // written as "02", the code of a confirmed entry.
  EXPECT_EQ(Banco.ConverteOcorrenciaParaCodigo(toRetornoOutrasOcorrencias), "02");
  EXPECT_EQ(Banco.ConverteOcorrenciaParaCodigo(toRetornoBaixaPorProtesto), "32");

  // The text depends on the occurrence type as well as on the number: 23 has a text for a refused
  // registration and none for a payment. Under a refusal, a number without a row gets three digits
  // and "Outros Motivos", as 99 and 50 show.
  const struct {
    TVEZuTipoOcorrencia Tipo;
    int Motivo;
    const char* Texto;
  } Motivos[] = {
      {toRetornoRegistroRecusado, 23, "023-NOSSO NÚMERO JÁ REGISTRADO OU INVÁLIDO"},
      {toRetornoRegistroRecusado, 54, "054-CONVENIO NÃO PERMITE MENSAGEM PERSONALIZADA"},
      {toRetornoRegistroRecusado, 99, "099 - Outros Motivos"},
      {toRetornoInstrucaoRejeitada, 36, "036-ABATIMENTO: VALOR DE ABATIMENTO INVÁLIDO"},
      {toRetornoInstrucaoRejeitada, 50, "050 - Outros Motivos"},
      {toRetornoLiquidado, 23, ""},
  };
  for (const auto& M : Motivos) {
    SCOPED_TRACE(M.Motivo);
    EXPECT_EQ(Banco.DescreveMotivoRejeicao(M.Tipo, M.Motivo), M.Texto);
  }
}

namespace {

// Holds just the header fields these tests rely on: the beneficiary code at 27, the bank at 77,
// the file date at 100 and the file number at 395. Passing another bank produces a header that
// must be refused.
std::string CabecalhoVotorantim(const std::string& Codigo, const std::string& Banco = "655") {
  return MontaLinha(
      400,
      {{1, "02RETORNO01COBRANCA"}, {27, Codigo}, {77, Banco}, {100, "030325"}, {395, "000042"}});
}

}  // namespace

TEST(Votorantim, RetornoConfereBancoECedente) {
  TVEZuBoleto Boleto;
  PreparaVotorantim(Boleto);
  // The name ends in a blank, yet the message expected below has a single blank after "ret.txt".
  Boleto.NomeArqRetorno = "ret.txt ";
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  NovoTituloVotorantim(Boleto, "1");
  const std::string Rodape = MontaLinha(400, {{1, "9"}});
  EXPECT_EQ(MensagemDe([&] {
              Banco.LeRetorno400({CabecalhoVotorantim("0004567890", "237"), Rodape});
            }),
            "ret.txt não é um arquivo de retorno do Banco Votorantim");
  EXPECT_EQ(MensagemDe([&] {
              Banco.LeRetorno400({CabecalhoVotorantim("0001111111"), Rodape});
            }),
            "Código do Cedente do arquivo inválido 0001111111");
  // Both refusals leave the list as it was, with the one title created above.
  EXPECT_EQ(Boleto.ListadeBoletos.Quantidade(), 1u);

  // With this flag on, the code refused a moment ago is accepted and copied to the beneficiary.
  // The tax number comes from the detail record: 1, then 01 for a person, then the eleven CPF
  // digits. The header has no name at 47, and the beneficiary keeps its old one.
  Boleto.LeCedenteRetorno = true;
  Banco.LeRetorno400(
      {CabecalhoVotorantim("0001111111"), MontaLinha(400, {{1, "10111144477735"}}), Rodape});
  EXPECT_EQ(Boleto.Cedente.CodigoCedente, "0001111111");
  EXPECT_EQ(Boleto.Cedente.TipoInscricao, pFisica);
  EXPECT_EQ(SoDigitos(Boleto.Cedente.CNPJCPF()), "11144477735");
  EXPECT_EQ(Boleto.Cedente.Nome, "Empresa Ação Ltda");
  EXPECT_EQ(Boleto.NumeroArquivo, 42);
  EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2025, 3, 3));
}

TEST(Votorantim, IdaEVolta) {
  TVEZuBoleto Boleto;
  PreparaVotorantim(Boleto);
  // The return header carries this code as 0004567890, so the comparison has to accept the leading
  // zeros.
  Boleto.Cedente.CodigoCedente = "4567890";
  TVEZuTitulo& Avalizado = NovoTituloVotorantim(Boleto, "101");
  Avalizado.Sacado.SacadoAvalista.NomeAvalista = "Avalista";
  TVEZuTitulo& ComMensagem = NovoTituloVotorantim(Boleto, "102");
  ComMensagem.NumeroDocumento = "NF124";
  ComMensagem.Mensagem = {"Não receber após o vencimento", "Juros de 1% ao mês"};
  ComMensagem.EspecieDoc = "DS";
  TVEZuTitulo& ComMulta = NovoTituloVotorantim(Boleto, "103");
  ComMulta.NumeroDocumento = "NF125";
  ComMulta.PercentualMulta = Currency(2);
  ComMulta.EspecieDoc = "CC";
  ComMulta.AtribuiValorDocumento(Currency::DeTexto("250.75"));

  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa;
  Banco.MontaCabecalhoRemessa400(1, Remessa);
  for (size_t I = 0; I < 3; ++I)
    Banco.MontaDetalheRemessa400(Boleto.ListadeBoletos.PegaTitulo(I), Remessa);
  Banco.MontaRodapeRemessa400(Remessa);
  const PastaTemporaria Pasta;
  // Set before the name is built, so that the file lands in the temporary folder.
  Boleto.DirArqRemessa = Pasta.Caminho().string();
  const std::string Arquivo = Banco.MontaNomeArquivoRemessa();
  GravaArquivoRemessa(Arquivo, Remessa);
  const std::vector<std::string> Gravada = LeArquivoRetorno(Arquivo);
  // Accented names are in these records, so equality also shows that the text encoding survives
  // writing and reading.
  ASSERT_EQ(Gravada, Remessa);

  // The bank's answer: confirmed, paid, refused with two motives.
  const struct {
    const char* Codigo;
    const char* Motivos;
    const char* Pago;
    TVEZuTipoOcorrencia Tipo;
    std::vector<std::string> Codigos, Textos;
  } Respostas[] = {
      {"02", "", "0", toRetornoRegistroConfirmado, {}, {}},
      {"06", "", "10000", toRetornoLiquidado, {}, {}},
      {"03",
       "23005600",
       "0",
       toRetornoRegistroRecusado,
       {"23", "56"},
       {"023-NOSSO NÚMERO JÁ REGISTRADO OU INVÁLIDO", "056 - Outros Motivos"}},
  };
  std::vector<std::string> Retorno{CabecalhoVotorantim("0004567890")};
  for (size_t I = 0; I < 3; ++I) {
    const std::string& Linha = Gravada[I + 1];
    // The answer copies fields from the remittance to their places in the return layout, for
    // instance the value from 94 to 106 over to 153.
    Retorno.push_back(MontaLinha(400, {{1, "102"},
                                       {38, Posicoes(Linha, 38, 62)},
                                       {63, Posicoes(Linha, 63, 72)},
                                       {99, "01"},
                                       {101, Respostas[I].Codigo},
                                       {111, "040325"},
                                       {117, Posicoes(Linha, 78, 87)},
                                       {147, Posicoes(Linha, 88, 93)},
                                       {153, Posicoes(Linha, 94, 106)},
                                       {174, Posicoes(Linha, 115, 116)},
                                       {254, PreencheEsquerda(Respostas[I].Pago, 13)},
                                       {296, "050325"},
                                       {367, Respostas[I].Motivos}}));
  }
  Retorno.push_back(MontaLinha(400, {{1, "9"}}));
  // The answer reuses the path, so the remittance is deleted first and what is read next can come
  // only from the return.
  std::filesystem::remove(Arquivo);
  GravaArquivoRemessa(Arquivo, Retorno);

  // A second Boleto with an empty list, so its titles can come only from the file.
  TVEZuBoleto Lido;
  PreparaVotorantim(Lido);
  Lido.Cedente.CodigoCedente = "4567890";
  Lido.Banco.BancoClass().LeRetorno400(LeArquivoRetorno(Arquivo));
  ASSERT_EQ(Lido.ListadeBoletos.Quantidade(), 3u);
  for (size_t I = 0; I < 3; ++I) {
    SCOPED_TRACE(I);
    const TVEZuTitulo& Antes = Boleto.ListadeBoletos.PegaTitulo(I);
    const TVEZuTitulo& Depois = Lido.ListadeBoletos.PegaTitulo(I);
    EXPECT_EQ(Depois.NossoNumero(), Antes.NossoNumero());
    EXPECT_EQ(Depois.SeuNumero, Antes.NumeroDocumento);
    // The ten-character field was filled with zeros on the left, and they stay on reading: NF123
    // returns as 00000NF123. SeuNumero comes from the wider field at 38 and returns without
    // padding.
    EXPECT_EQ(Depois.NumeroDocumento, "00000" + Antes.NumeroDocumento);
    EXPECT_EQ(Depois.Carteira(), "1");
    EXPECT_EQ(Depois.Vencimento(), Antes.Vencimento());
    EXPECT_EQ(Depois.ValorDocumento(), Antes.ValorDocumento());
    EXPECT_EQ(Depois.EspecieDoc, Utf8::Apara(Antes.EspecieDoc));
    EXPECT_EQ(Depois.Ocorrencia.Tipo, Respostas[I].Tipo);
    // The file holds cents and DeUnidades takes ten-thousandths, hence the factor of 100: 10000
    // cents are 1000000 units, or 100.00.
    EXPECT_EQ(Depois.ValorPago, Currency::DeUnidades(std::atoll(Respostas[I].Pago) * 100));
    EXPECT_EQ(Depois.DataOcorrencia, EncodeDate(2025, 3, 4));
    EXPECT_EQ(Depois.DataCredito, EncodeDate(2025, 3, 5));
    EXPECT_EQ(Depois.MotivoRejeicaoComando, Respostas[I].Codigos);
    EXPECT_EQ(Depois.DescricaoMotivoRejeicaoComando, Respostas[I].Textos);
  }
}
