// Itaú: DAC, barcode and typeable line, printed fields, code tables and the
// CNAB 400 records "1", "2", "5", 6-1, 6-2 and "3".
#include <gtest/gtest.h>

#include <functional>

#include "boleto/Boleto.h"
#include "boleto/banks/Itau.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

TVEZuBancoItau& ItauDoBoleto(TVEZuBoleto& Boleto) {
  return dynamic_cast<TVEZuBancoItau&>(Boleto.Banco.BancoClass());
}

TVEZuTitulo& NovoTituloItau(TVEZuBoleto& Boleto, const std::string& Carteira,
                            const std::string& NossoNumero) {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira(Carteira);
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

std::vector<std::string> DetalheItau(TVEZuBoleto& Boleto, const TVEZuTitulo& Titulo,
                                     size_t Antes = 1) {
  std::vector<std::string> Remessa(Antes, std::string(400, ' '));
  Boleto.Banco.BancoClass().MontaDetalheRemessa400(Titulo, Remessa);
  return std::vector<std::string>(Remessa.begin() + static_cast<long>(Antes), Remessa.end());
}

}  // namespace

TEST(Itau, DacCodigoDeBarrasELinhaDigitavel) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobItau);
  Boleto.Cedente.AtribuiAgencia("1565");
  Boleto.Cedente.AtribuiConta("13877");
  Boleto.Cedente.ContaDigito = "1";
  TVEZuTitulo& T = NovoTituloItau(Boleto, "175", "12345678");
  T.AtribuiVencimento(EncodeDate(2011, 3, 9));
  T.AtribuiValorDocumento(Currency::DeTexto("2952.95"));

  EXPECT_EQ(Boleto.Banco.CalculaDigitoNossoNumero(T), "6");
  const std::string Codigo = Boleto.Banco.MontaCodigoBarras(T);
  EXPECT_EQ(Codigo, "34193490100002952951751234567861565138771000");
  EXPECT_EQ(Boleto.Banco.MontaLinhaDigitavel(Codigo, T),
            "34191.75124 34567.861561 51387.710000 3 49010000295295");
  EXPECT_EQ(Boleto.Banco.PegaNossoNumeroImpresso(T), "175/12345678-6");
  EXPECT_EQ(Boleto.Banco.PegaAgenciaContaImpressa(T), "1565/13877-1");

  // The free field fills nothing: a short agency gives no 44-digit code.
  Boleto.Cedente.AtribuiAgencia("A15");
  EXPECT_NE(MensagemDe([&] { Boleto.Banco.MontaCodigoBarras(T); }), "(nada)");
}

TEST(Itau, DacPorCarteira) {
  const struct {
    const char* Carteira;
    const char* NossoNumero;
    const char* Texto;
    const char* Digito;
  } Casos[] = {
      // Agency, account, carteira and nosso número; the sum, 80, gives 0.
      {"109", "12345678", "00571234510912345678", "0"},
      {"112", "12345678", "11212345678", "5"},  // carteira and nosso número only
      {"112", "6", "11200000006", "0"},         // sum 10
      {"175", "1", "00571234517500000001", "7"},
  };
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobItau);
  Boleto.Cedente.AtribuiAgencia("0057");
  Boleto.Cedente.AtribuiConta("12345");
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Carteira) + "/" + C.NossoNumero);
    TVEZuTitulo& T = NovoTituloItau(Boleto, C.Carteira, C.NossoNumero);
    EXPECT_EQ(ItauDoBoleto(Boleto).MontaTextoDigitoNossoNumero(T), C.Texto);
    EXPECT_EQ(Boleto.Banco.CalculaDigitoNossoNumero(T), C.Digito);
  }
}

TEST(Itau, Especies) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobItau);
  TVEZuTitulo& T = NovoTituloItau(Boleto, "109", "1");
  const struct {
    const char* Especie;
    const char* Cnab240;
    const char* Cnab400;
  } Casos[] = {
      {"dm", "01", "99"},  {"DM", "01", "01"},  {" DM", "99", "01"},
      {"CTR", "06", "99"}, {"CT", "99", "06"},  {"BDP", "18", "99"},
      {"PS", "99", "17"},  {"CPS", "17", "99"}, {"XX", "99", "99"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Especie);
    T.EspecieDoc = C.Especie;
    Boleto.LayoutRemessa = c240;
    EXPECT_EQ(ItauDoBoleto(Boleto).PegaCodigoEspecieDoc(T), C.Cnab240);
    Boleto.LayoutRemessa = c400;
    EXPECT_EQ(ItauDoBoleto(Boleto).PegaCodigoEspecieDoc(T), C.Cnab400);
  }
}

TEST(Itau, ComandosDeRemessa) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobItau);
  TVEZuBancoItau& Banco = ItauDoBoleto(Boleto);
  const struct {
    TVEZuTipoOcorrencia Tipo;
    const char* Cnab240;
    const char* Cnab400;
  } ParaCodigo[] = {
      {toRemessaRegistrar, "01", "01"},
      {toRemessaBaixar, "02", "02"},
      {toRemessaConcederAbatimento, "04", "04"},
      {toRemessaCancelarAbatimento, "05", "05"},
      {toRemessaAlterarVencimento, "06", "06"},
      {toRemessaSustarProtesto, "18", "18"},
      {toRemessaCancelarInstrucaoProtesto, "10", "01"},
      {toRemessaProtestar, "01", "09"},
      {toRemessaAlterarUsoEmpresa, "01", "07"},
      {toRemessaAlterarSeuNumero, "01", "08"},
      {toRemessaNaoProtestar, "01", "10"},
      {toRemessaProtestoFinsFalimentares, "01", "11"},
      {toRemessaOutrasAlteracoes, "01", "31"},
      {toRemessaBaixaPorPagtoDiretoCedente, "01", "34"},
      {toRemessaCancelarInstrucao, "01", "35"},
      {toRemessaAlterarVencSustarProtesto, "01", "37"},
      {toRemessaCedenteDiscordaSacado, "01", "38"},
      {toRemessaCedenteSolicitaDispensaJuros, "01", "47"},
      {toRemessaBoletoHibrido, "01", "71"},
      {toRemessaAlterarOutrosDados, "01", "01"},
  };
  for (const auto& C : ParaCodigo) {
    SCOPED_TRACE(static_cast<int>(C.Tipo));
    Boleto.LayoutRemessa = c240;
    EXPECT_EQ(Banco.ConverteOcorrenciaRemessaParaCodigo(C.Tipo), C.Cnab240);
    Boleto.LayoutRemessa = c400;
    EXPECT_EQ(Banco.ConverteOcorrenciaRemessaParaCodigo(C.Tipo), C.Cnab400);
  }
  // Read back the same in both layouts; 10, 18, 30, 37 and 49 are not the
  // inverse of the direction above.
  const struct {
    int Codigo;
    TVEZuTipoOcorrencia Tipo;
  } ParaTipo[] = {
      {1, toRemessaRegistrar},
      {2, toRemessaBaixar},
      {10, toRemessaCancelarInstrucaoProtesto},
      {18, toRemessaCancelarInstrucaoProtestoBaixa},
      {30, toRemessaExcluirSacadorAvalista},
      {37, toRemessaAlterarVencimentoSustarProtesto},
      {49, toRemessaAlterarOutrosDados},
      {71, toRemessaBoletoHibrido},
      {99, toRemessaRegistrar},
  };
  for (const TVEZuLayoutRemessa Layout : {c240, c400}) {
    Boleto.LayoutRemessa = Layout;
    for (const auto& C : ParaTipo) {
      SCOPED_TRACE(C.Codigo);
      EXPECT_EQ(Banco.ConverteCodigoParaOcorrenciaRemessa(C.Codigo), C.Tipo);
    }
  }
}

TEST(Itau, InscricaoDaEmpresaEDoPagador) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobItau);
  TVEZuTitulo& T = NovoTituloItau(Boleto, "109", "1");
  const struct {
    TVEZuLayoutRemessa Layout;
    TVEZuPessoa Cedente;
    const char* Avalista;
    const char* Codigo;
  } Casos[] = {
      {c400, pJuridica, "", "2"},
      {c400, pFisica, "", "1"},
      {c400, pOutras, "", "9"},
      {c400, pJuridica, "123.456.789-09", "3"},
      {c400, pJuridica, "11.222.333/0001-81", "4"},
      {c400, pJuridica, "1234", "9"},
      {c240, pJuridica, "11.222.333/0001-81", "2"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Avalista);
    Boleto.LayoutRemessa = C.Layout;
    Boleto.Cedente.TipoInscricao = C.Cedente;
    T.Sacado.SacadoAvalista.CNPJCPF = C.Avalista;
    EXPECT_EQ(ItauDoBoleto(Boleto).PegaCodigoInscricaoEmpresa(T), C.Codigo);
  }
  for (const auto& [Pessoa, Codigo] :
       {std::pair{pFisica, "1"}, std::pair{pJuridica, "2"}, std::pair{pOutras, "9"}}) {
    T.Sacado.Pessoa = Pessoa;
    EXPECT_EQ(ItauDoBoleto(Boleto).PegaTipoInscricaoSacado(T), Codigo);
  }
}

TEST(Itau, InstrucoesEProtesto) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobItau);
  const TDateTime Vencimento = EncodeDate(2025, 3, 20);
  const struct {
    const char* Caso;
    TDateTime Protesto;
    TVEZuTipoContagemDias Dias;
    TDateTime Negativacao;
    const char* Instrucao1;
    const char* Codigo;
    const char* Instrucao1Depois;
  } Casos[] = {
      {"protest, calendar days", Vencimento + 5, tcdCorridos, 0, "", "81", "81"},
      {"protest, working days", Vencimento + 5, tcdUteis, 0, "0", "82", "82"},
      {"negativation", 0, tcdCorridos, Vencimento + 30, " ", "66", "66"},
      {"06 is kept", Vencimento + 5, tcdCorridos, 0, "06", "81", "06"},
      {"protest on the due date", Vencimento, tcdCorridos, 0, "", "", ""},
      {"nothing", 0, tcdCorridos, 0, "09", "", "09"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TVEZuTitulo& T = NovoTituloItau(Boleto, "109", "1");
    T.TipoDiasProtesto = C.Dias;
    T.DataProtesto = C.Protesto;
    T.DataNegativacao = C.Negativacao;
    T.Instrucao1 = C.Instrucao1;
    EXPECT_EQ(ItauDoBoleto(Boleto).MontaInstrucoes400(T), C.Codigo);
    EXPECT_EQ(T.Instrucao1, C.Instrucao1Depois);
  }

  // The deadline of record "1" at 392-393 and the working fields.
  const struct {
    const char* Caso;
    TVEZuCodigoProtestoNegativacao Codigo;
    int DiasProtesto, DiasNegativacao;
    const char* Prazo;
  } Prazos[] = {
      {"protest", cpnProtestarCorridos, 5, 0, "05"},
      {"negativation", cpnNegativar, 5, 12, "12"},
      {"no protest", cpnNaoProtestar, 5, 12, "00"},
      {"no date", cpnNenhum, 0, 0, "00"},
  };
  for (const auto& P : Prazos) {
    SCOPED_TRACE(P.Caso);
    TVEZuTitulo& T = NovoTituloItau(Boleto, "109", "1");
    T.CodigoProtestoNegativacao = P.Codigo;
    T.DiasDeProtesto = P.DiasProtesto;
    T.DiasDeNegativacao = P.DiasNegativacao;
    T.DataProtesto = P.DiasProtesto ? Vencimento + P.DiasProtesto : 0;
    T.DataNegativacao = P.DiasNegativacao ? Vencimento + P.DiasNegativacao : 0;
    EXPECT_EQ(Posicoes(DetalheItau(Boleto, T)[0], 392, 393), P.Prazo);
  }
}

TEST(Itau, Cabecalho400) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobItau);
  std::vector<std::string> Remessa;
  ItauDoBoleto(Boleto).MontaCabecalhoRemessa400(55, Remessa);
  ASSERT_EQ(Remessa.size(), 1u);
  EXPECT_TRUE(LargurasCorretas(Remessa, 400));
  ConfereTrechos(Remessa[0], {{1, 26, "01REMESSA01COBRANCA       "},
                              {27, 46, "027800392327        "},
                              {47, 76, PreencheDireita("EMPRESA AÇÃO LTDA", 30)},
                              {77, 94, "341BANCO ITAU SA  "},
                              {95, 100, "030325"},
                              {101, 394, std::string(294, ' ')},
                              {395, 400, "000001"}});
}

TEST(Itau, Registro1) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobItau);
  TVEZuTitulo& T = NovoTituloItau(Boleto, "109", "1");
  T.Sacado.SacadoAvalista.NomeAvalista = "Avalista Ltda";
  const std::vector<std::string> Linhas = DetalheItau(Boleto, T);
  ASSERT_EQ(Linhas.size(), 1u);
  EXPECT_TRUE(LargurasCorretas(Linhas, 400));
  ConfereTrechos(Linhas[0], {{1, 37,
                              "102"
                              "11222333000181"
                              "027800392327    0000"},
                             {38, 62, PreencheDireita("PED-1", 25)},
                             {63, 86, "00000001" + Zeros(13) + "109"},
                             {87, 107, Brancos(21)},
                             {108, 120, "I01NF1       "},
                             {121, 149,
                              "200325"
                              "0000000020000"
                              "341"
                              "00000"
                              "01"},
                             {150, 160,
                              "N010325"
                              "0000"},
                             {161, 218, Zeros(13) + "000000" + Zeros(39)},
                             {219, 234, "0211222333000181"},
                             {235, 274, PreencheDireita("PAGADORA AÇÃO LTDA", 40)},
                             {275, 351,
                              PreencheDireita("RUA SÃO BENTO 12 SALA 3", 40) + "CENTRO      " +
                                  "01310100" + "SÃO PAULO      " + "SP"},
                             {352, 385, PreencheDireita("AVALISTA LTDA", 34)},
                             {386, 400,
                              "000000"
                              "00"
                              " "
                              "000002"}});

  // A guarantor with a CNPJ takes the company's place at 2-17.
  T.Sacado.SacadoAvalista.CNPJCPF = "44.555.666/0001-99";
  T.Sacado.SacadoAvalista.Pessoa = pJuridica;
  EXPECT_EQ(Posicoes(DetalheItau(Boleto, T)[0], 1, 17), "10444555666000199");
  T.Sacado.SacadoAvalista.CNPJCPF = "123.456.789-09";
  EXPECT_EQ(Posicoes(DetalheItau(Boleto, T)[0], 1, 17), "10300012345678909");
}

// A beneficiary whose document, agency or account changed after a title was
// written writes the next one as one set up so from the start does.
TEST(Itau, BeneficiarioAlteradoEntreTitulos) {
  const struct {
    std::function<void(TVEZuCedente&)> Altera;
    const char* Esperado;  // positions 4 to 28
  } Casos[] = {
      {[](TVEZuCedente& C) { C.AtribuiCNPJCPF("11.444.777/0001-61"); },
       "11444777000161"
       "0278"
       "00"
       "39232"},
      {[](TVEZuCedente& C) { C.AtribuiAgencia("1234"); },
       "11222333000181"
       "1234"
       "00"
       "39232"},
      {[](TVEZuCedente& C) { C.AtribuiConta("54321"); },
       "11222333000181"
       "0278"
       "00"
       "54321"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Esperado);
    TVEZuBoleto Boleto;
    PreparaCedente(Boleto, cobItau);
    TVEZuTitulo& T = NovoTituloItau(Boleto, "109", "1");
    EXPECT_EQ(Posicoes(DetalheItau(Boleto, T)[0], 4, 28),
              "11222333000181"
              "0278"
              "00"
              "39232");
    Caso.Altera(Boleto.Cedente);
    const std::string Depois = DetalheItau(Boleto, T)[0];
    EXPECT_EQ(Posicoes(Depois, 4, 28), Caso.Esperado);
    TVEZuBoleto Novo;
    PreparaCedente(Novo, cobItau);
    Caso.Altera(Novo.Cedente);
    EXPECT_EQ(Depois, DetalheItau(Novo, NovoTituloItau(Novo, "109", "1"))[0]);
  }
}

TEST(Itau, Registros2E5) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobItau);
  const struct {
    const char* Caso;
    double Multa;
    const char* Email;
    const char* Avalista;
    std::vector<std::string> Inicios;  // first character and sequence of each record
  } Casos[] = {
      {"plain", 0, "", "", {"1 000006"}},
      {"fine", 2.5, "", "", {"1 000006", "2 000007"}},
      {"e-mail", 0, "a@b.com", "", {"1 000006", "5 000007"}},
      {"fine and guarantor", 2.5, "", "12345678909", {"1 000006", "2 000007", "5 000008"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TVEZuTitulo& T = NovoTituloItau(Boleto, "109", "1");
    T.PercentualMulta = Currency::DeDuplo(C.Multa);
    T.Sacado.Email = C.Email;
    T.Sacado.SacadoAvalista.CNPJCPF = C.Avalista;
    const std::vector<std::string> Linhas = DetalheItau(Boleto, T, 5);
    EXPECT_TRUE(LargurasCorretas(Linhas, 400));
    std::vector<std::string> Inicios;
    for (const std::string& L : Linhas)
      Inicios.push_back(L.substr(0, 1) + " " + Posicoes(L, 395, 400));
    EXPECT_EQ(Inicios, C.Inicios);
  }

  TVEZuTitulo& T = NovoTituloItau(Boleto, "109", "1");
  T.PercentualMulta = Currency::DeTexto("2.5");
  T.DataMulta = EncodeDate(2025, 3, 21);
  T.Sacado.Email = "Contas@Pagadora.com.br";
  T.ValorDesconto3 = Currency::DeTexto("4.5");
  T.DataDesconto3 = EncodeDate(2025, 3, 10);
  const std::vector<std::string> Linhas = DetalheItau(Boleto, T);
  ASSERT_EQ(Linhas.size(), 3u);
  ConfereTrechos(Linhas[0], {{395, 400, "000002"}});
  ConfereTrechos(Linhas[1], {{1, 23,
                              "2"
                              "2"
                              "21032025"
                              "0000000000250"},
                             {24, 394, Brancos(371)},
                             {395, 400, "000003"}});
  // No guarantor: blank name and address, zeros for its number and CEP.
  ConfereTrechos(Linhas[2], {{1, 121, "5" + PreencheDireita("CONTAS@PAGADORA.COM.BR", 120)},
                             {122, 137, "01" + Zeros(14)},
                             {138, 189, Brancos(52)},
                             {190, 197, Zeros(8)},
                             {198, 353, Brancos(156)},
                             {354, 372, Brancos(19)},
                             {373, 391,
                              "100325"
                              "0000000000450"},
                             {392, 400, "   000004"}});
  T.MultaValorFixo = true;
  EXPECT_EQ(Posicoes(DetalheItau(Boleto, T)[1], 1, 2), "21");
}

TEST(Itau, Carteira102MensagemEPix) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobItau);
  TVEZuTitulo& T = NovoTituloItau(Boleto, "102", "2");
  T.Sacado.SacadoAvalista.NomeAvalista = "Avalista";
  T.Sacado.SacadoAvalista.CNPJCPF = "123.456.789-09";
  T.LocalPagamento = "Pagável em qualquer banco até o vencimento";

  std::vector<std::string> Linhas = DetalheItau(Boleto, T);
  ASSERT_EQ(Linhas.size(), 1u);  // no message lines, no PIX key
  EXPECT_TRUE(LargurasCorretas(Linhas, 400));
  ConfereTrechos(Linhas[0],
                 {{1, 31,
                   "61"
                   "0278"
                   "00"
                   "39232"
                   "7"
                   "102"
                   "00000002"
                   "0"
                   "0"
                   "R$  "},
                  {32, 69,
                   "0000000020000"
                   "PED-2     "
                   "200325"
                   "01"
                   "N"
                   "010325"},
                  {70, 86, "02011222333000181"},
                  {87, 116, PreencheDireita("PAGADORA AÇÃO LTDA", 30)},
                  {117, 125, Brancos(9)},
                  {126, 202,
                   PreencheDireita("RUA SÃO BENTO 12 SALA 3", 40) + "CENTRO      " + "01310100" +
                       "SÃO PAULO      " + "SP"},
                  {203, 236, PreencheDireita("AVALISTA", 34)},
                  {237, 291, PreencheDireita("PAGAVEL EM QUALQUER BANCO ATE O VENCIMENTO", 55)},
                  {292, 346, Brancos(55)},
                  {347, 363,
                   "01"
                   "123456789090000"},
                  {364, 400, Brancos(31) + "000002"}});

  T.Mensagem = {"Linha 1", "Linha 2", "Linha 3", "Linha 4", "Linha 5", "Linha 6", "Linha 7"};
  Boleto.Cedente.PIX.Chave = "chave@pix.com";
  T.PegaQrCodePix().AtribuiEmv("000201");
  T.PegaQrCodePix().AtribuiTxId("Tx123");
  Linhas = DetalheItau(Boleto, T);
  ASSERT_EQ(Linhas.size(), 3u);
  EXPECT_TRUE(LargurasCorretas(Linhas, 400));
  EXPECT_EQ(Posicoes(Linhas[0], 395, 400), "000002");
  std::string Mensagem = "62";
  for (int I = 1; I <= 5; ++I) Mensagem += PreencheDireita("LINHA " + std::to_string(I), 69);
  ConfereTrechos(Linhas[1], {{1, 347, Mensagem}, {348, 400, Brancos(47) + "000003"}});
  ConfereTrechos(Linhas[2], {{1, 78, "3" + PreencheDireita("CHAVE@PIX.COM", 77)},
                             {79, 142, PreencheDireita("TX123", 64)},
                             {143, 400, Brancos(252) + "000004"}});

  // The PIX record follows record "1" as well.
  TVEZuTitulo& Outro = NovoTituloItau(Boleto, "109", "3");
  Outro.Sacado.Email = "a@b.com";
  Linhas = DetalheItau(Boleto, Outro);
  ASSERT_EQ(Linhas.size(), 3u);
  EXPECT_EQ(Linhas[2].substr(0, 1) + Posicoes(Linhas[2], 395, 400), "3000004");
}
