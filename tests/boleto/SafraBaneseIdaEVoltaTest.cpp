// Safra and Banese round trips: CNAB 400 and CNAB 240 remittances written to
// disk, and the returns the test makes of their records read back into titles.
#include <gtest/gtest.h>

#include "boleto/ArquivoCnab.h"
#include "boleto/Banco.h"
#include "boleto/Boleto.h"
#include "tests/boleto/Cnab.h"

namespace {

TVEZuTitulo& NovoTituloSafraBaneseIdaEVolta(TVEZuBoleto& Boleto, const std::string& NossoNumero,
                                            const std::string& Documento, TDateTime Vencimento,
                                            const char* Valor) {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira("1");
  T.AtribuiNossoNumero(NossoNumero);
  T.NumeroDocumento = Documento;
  T.SeuNumero = "PED-" + Documento;
  T.DataDocumento = EncodeDate(2025, 2, 1);
  T.AtribuiVencimento(Vencimento);
  T.AtribuiValorDocumento(Currency::DeTexto(Valor));
  T.Sacado.NomeSacado = "Pagadora Ação Ltda";
  T.Sacado.Pessoa = pJuridica;
  T.Sacado.CNPJCPF = "11.222.333/0001-81";
  T.Sacado.CEP = "01310100";
  return T;
}

// The remittance on disk, read back.
std::vector<std::string> GravaELe(const TVEZuBoleto& Boleto, const PastaTemporaria& Pasta,
                                  const std::string& Nome, const std::vector<std::string>& Linhas) {
  GravaArquivoRemessa(Boleto, Pasta.Arquivo(Nome), Linhas);
  return LeArquivoRetorno(Pasta.Arquivo(Nome));
}

struct TRetornoEsperado {
  const char* Codigo;
  const char* Motivos;
  TVEZuTipoOcorrencia Tipo;
  std::vector<std::string> MotivosLidos, Textos;
};

}  // namespace

TEST(SafraBaneseIdaEVolta, Safra400) {
  PastaTemporaria Pasta;
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBancoSafra);
  Boleto.Cedente.AtribuiAgencia("00400");
  Boleto.Cedente.AtribuiConta("00027824");
  Boleto.Cedente.ContaDigito = "7";
  TVEZuTitulo& Multa =
      NovoTituloSafraBaneseIdaEVolta(Boleto, "261730011", "NF1", EncodeDate(2025, 2, 23), "180.84");
  Multa.PercentualMulta = Currency(2);
  Multa.Instrucao1 = "16";
  Multa.DataMulta = EncodeDate(2025, 2, 24);
  TVEZuTitulo& Terceira = NovoTituloSafraBaneseIdaEVolta(Boleto, "501530045", "NF2",
                                                         EncodeDate(2025, 3, 30), "5543.05");
  Terceira.Instrucao3 = "5";
  TVEZuTitulo& Outro =
      NovoTituloSafraBaneseIdaEVolta(Boleto, "2", "NF3", EncodeDate(2025, 4, 1), "10");
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa;
  Banco.MontaCabecalhoRemessa400(1, Remessa);
  for (const TVEZuTitulo* T : {&Multa, &Terceira, &Outro}) Banco.MontaDetalheRemessa400(*T, Remessa);
  Banco.MontaRodapeRemessa400(Remessa);
  const std::vector<std::string> Lidas = GravaELe(Boleto, Pasta, "safra.rem", Remessa);
  ASSERT_EQ(Lidas.size(), 5u);

  const TRetornoEsperado Esperados[] = {
      {"02", "   ", toRetornoRegistroConfirmado, {}, {}},
      {"06", "   ", toRetornoLiquidado, {}, {}},
      {"03", "044", toRetornoRegistroRecusado, {"044"},
       {"044 - VALOR DO TÍTULO NÃO NUMÉRICO OU ZERADO"}},
  };
  std::vector<std::string> Retorno{MontaLinha(400, {{1, "02RETORNO01COBRANCA"},
                                                    {27, "00000004567890"},
                                                    {77, "422"},
                                                    {95, "030325"},
                                                    {392, "001"}})};
  for (size_t I = 0; I < 3; ++I) {
    const std::string& D = Lidas[I + 1];
    Retorno.push_back(MontaLinha(
        400, {{1, Posicoes(D, 1, 62)}, {63, Posicoes(D, 63, 71)}, {105, Esperados[I].Motivos},
              {108, Posicoes(D, 108, 108)}, {109, Esperados[I].Codigo}, {111, "040325"},
              {117, Posicoes(D, 111, 120)}, {147, Posicoes(D, 121, 126)},
              {153, Posicoes(D, 127, 139)}, {174, "DM"}, {254, Posicoes(D, 127, 139)}}));
  }
  Retorno.push_back(MontaLinha(400, {{1, "9"}}));
  Banco.LeRetorno400(GravaELe(Boleto, Pasta, "safra.ret", Retorno));

  ASSERT_EQ(Boleto.ListadeBoletos.Quantidade(), 3u);
  const struct {
    const char *NossoNumero, *Documento, *Valor;
    TDateTime Vencimento;
  } Titulos[] = {{"261730011", "NF1", "180.84", EncodeDate(2025, 2, 23)},
                 {"501530045", "NF2", "5543.05", EncodeDate(2025, 3, 30)},
                 {"000000002", "NF3", "10", EncodeDate(2025, 4, 1)}};
  for (size_t I = 0; I < 3; ++I) {
    SCOPED_TRACE(I);
    const TVEZuTitulo& T = Boleto.ListadeBoletos.PegaTitulo(I);
    EXPECT_EQ(T.NossoNumero(), Titulos[I].NossoNumero);
    EXPECT_EQ(T.Carteira(), "1");
    EXPECT_EQ(Utf8::Apara(T.NumeroDocumento), Titulos[I].Documento);
    EXPECT_EQ(Utf8::Apara(T.SeuNumero), std::string("PED-") + Titulos[I].Documento);
    EXPECT_EQ(T.Vencimento(), Titulos[I].Vencimento);
    EXPECT_EQ(T.ValorDocumento(), Currency::DeTexto(Titulos[I].Valor));
    EXPECT_EQ(T.ValorRecebido, Currency::DeTexto(Titulos[I].Valor));
    EXPECT_EQ(T.DataOcorrencia, EncodeDate(2025, 3, 4));
    EXPECT_EQ(T.Ocorrencia.Tipo, Esperados[I].Tipo);
    EXPECT_EQ(T.MotivoRejeicaoComando, Esperados[I].MotivosLidos);
    EXPECT_EQ(T.DescricaoMotivoRejeicaoComando, Esperados[I].Textos);
  }
}

TEST(SafraBaneseIdaEVolta, Banese400) {
  PastaTemporaria Pasta;
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBanese);
  Boleto.Cedente.AtribuiAgencia("12");
  Boleto.Cedente.AtribuiConta("1234567");
  Boleto.Cedente.ContaDigito = "8";
  TVEZuTitulo& Cliente =
      NovoTituloSafraBaneseIdaEVolta(Boleto, "012345678", "NF1", EncodeDate(2024, 5, 10), "150.75");
  TVEZuTitulo& PeloBanco =
      NovoTituloSafraBaneseIdaEVolta(Boleto, "18", "NF2", EncodeDate(2024, 6, 10), "99.9");
  TVEZuTitulo& Recusado =
      NovoTituloSafraBaneseIdaEVolta(Boleto, "378", "NF3", EncodeDate(2024, 7, 10), "1");
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa;
  Banco.MontaCabecalhoRemessa400(1, Remessa);
  Banco.MontaDetalheRemessa400(Cliente, Remessa);
  Boleto.Cedente.ResponEmissao = tbBancoEmite;
  Banco.MontaDetalheRemessa400(PeloBanco, Remessa);
  Banco.MontaDetalheRemessa400(Recusado, Remessa);
  Banco.MontaRodapeRemessa400(Remessa);
  const std::vector<std::string> Lidas = GravaELe(Boleto, Pasta, "banese.rem", Remessa);
  ASSERT_EQ(Lidas.size(), 5u);
  EXPECT_EQ(Posicoes(Lidas[2], 143, 149), "0000021");

  const TRetornoEsperado Esperados[] = {
      {"02", "        ", toRetornoRegistroConfirmado, {"00", "00", "00", "00"}, {}},
      {"06", "03      ", toRetornoLiquidado, {"03", "00", "00", "00"}, {"NO PROPRIO BANCO"}},
      {"03", "0820    ", toRetornoRegistroRecusado, {"08", "20", "00", "00"},
       {"NOSSO NUMERO INVALIDO", "VALOR DO TITULO INVALIDO"}},
  };
  std::vector<std::string> Retorno{Posicoes(Lidas[0], 1, 400)};
  Retorno[0].replace(0, 2, "02");
  for (size_t I = 0; I < 3; ++I) {
    const std::string& D = Lidas[I + 1];
    Retorno.push_back(MontaLinha(
        400, {{1, Posicoes(D, 1, 62)}, {63, Posicoes(D, 63, 70)}, {83, "03"},
              {108, Posicoes(D, 108, 108)}, {109, Esperados[I].Codigo}, {111, "040325"},
              {117, Posicoes(D, 111, 120)}, {147, Posicoes(D, 121, 126)},
              {156, Posicoes(D, 130, 139)}, {174, Posicoes(D, 148, 149)},
              {254, "000" + Posicoes(D, 130, 139)}, {378, Esperados[I].Motivos}}));
  }
  Retorno.push_back(MontaLinha(400, {{1, "9"}}));
  Banco.LeRetorno400(GravaELe(Boleto, Pasta, "banese.ret", Retorno));

  ASSERT_EQ(Boleto.ListadeBoletos.Quantidade(), 3u);
  const struct {
    const char *NossoNumero, *Documento, *Valor, *Especie;
    TDateTime Vencimento;
  } Titulos[] = {{"012345678", "NF1", "150.75", "DM", EncodeDate(2024, 5, 10)},
                 {"000000018", "NF2", "99.9", "DM", EncodeDate(2024, 6, 10)},
                 {"000000378", "NF3", "1", "DM", EncodeDate(2024, 7, 10)}};
  for (size_t I = 0; I < 3; ++I) {
    SCOPED_TRACE(I);
    const TVEZuTitulo& T = Boleto.ListadeBoletos.PegaTitulo(I);
    EXPECT_EQ(T.NossoNumero(), Titulos[I].NossoNumero);
    EXPECT_EQ(T.Carteira(), "01");
    EXPECT_EQ(T.NumeroDocumento, Titulos[I].Documento);
    EXPECT_EQ(Utf8::Apara(T.SeuNumero), std::string("PED-") + Titulos[I].Documento);
    EXPECT_EQ(T.EspecieDoc, Titulos[I].Especie);
    EXPECT_EQ(T.Vencimento(), Titulos[I].Vencimento);
    EXPECT_EQ(T.ValorDocumento(), Currency::DeTexto(Titulos[I].Valor));
    EXPECT_EQ(T.ValorRecebido, Currency::DeTexto(Titulos[I].Valor));
    EXPECT_EQ(T.DataCredito, EncodeDate(2025, 3, 4));
    EXPECT_EQ(T.CodigoLiquidacao, "03");
    EXPECT_EQ(T.Ocorrencia.Tipo, Esperados[I].Tipo);
    EXPECT_EQ(T.MotivoRejeicaoComando, Esperados[I].MotivosLidos);
    EXPECT_EQ(T.DescricaoMotivoRejeicaoComando, Esperados[I].Textos);
  }
}

namespace {

// The segments P of a CNAB 240 remittance read back.
std::vector<std::string> SegmentosP(const std::vector<std::string>& Linhas) {
  std::vector<std::string> P;
  for (const std::string& Linha : Linhas)
    if (Posicoes(Linha, 14, 14) == "P") P.push_back(Linha);
  return P;
}

std::string SegmentoU(const std::string& Banco, const std::string& Valor) {
  return MontaLinha(240, {{1, Banco + "00013"}, {14, "U"}, {78, Valor}, {93, Valor},
                          {138, "0403202505032025"}});
}

}  // namespace

TEST(SafraBaneseIdaEVolta, Safra240) {
  PastaTemporaria Pasta;
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBancoSafra, c240);
  Boleto.Cedente.AtribuiAgencia("00400");
  Boleto.Cedente.AtribuiConta("00027824");
  Boleto.Cedente.ContaDigito = "7";
  TVEZuTitulo& Novo =
      NovoTituloSafraBaneseIdaEVolta(Boleto, "261730011", "NF1", EncodeDate(2025, 2, 23), "180.84");
  TVEZuTitulo& Baixa = NovoTituloSafraBaneseIdaEVolta(Boleto, "501530045", "NF2",
                                                      EncodeDate(2025, 3, 30), "5543.05");
  Baixa.Ocorrencia.Tipo = toRemessaBaixar;
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa{Banco.MontaCabecalhoRemessa240(1)};
  Remessa.push_back(Banco.MontaDetalheRemessa240(Novo));
  Remessa.push_back(Banco.MontaDetalheRemessa240(Baixa));
  Remessa.push_back(Banco.MontaRodapeRemessa240(Remessa));
  const std::vector<std::string> Lidas = GravaELe(Boleto, Pasta, "safra240.rem", Remessa);
  ASSERT_EQ(Lidas.size(), 8u);
  const std::vector<std::string> P = SegmentosP(Lidas);
  ASSERT_EQ(P.size(), 2u);

  const char* Codigos[] = {"06", "09"};
  std::vector<std::string> Retorno{
      MontaLinha(240, {{1, "42200000"}, {19, "11222333000181"}, {144, "03032025"}}),
      MontaLinha(240, {{1, "42200011"}})};
  for (size_t I = 0; I < 2; ++I) {
    Retorno.push_back(MontaLinha(
        240, {{1, "42200013"}, {14, "T"}, {16, Codigos[I]}, {38, Posicoes(P[I], 38, 46)},
              {58, Posicoes(P[I], 58, 58)}, {59, Posicoes(P[I], 63, 77)},
              {74, Posicoes(P[I], 78, 85)}, {82, Posicoes(P[I], 86, 100)},
              {106, Posicoes(P[I], 196, 220)}}));
    Retorno.push_back(SegmentoU("422", Posicoes(P[I], 86, 100)));
  }
  Retorno.push_back(MontaLinha(240, {{1, "42200015"}}));
  Retorno.push_back(MontaLinha(240, {{1, "42299999"}}));
  Banco.LeRetorno240(GravaELe(Boleto, Pasta, "safra240.ret", Retorno));

  ASSERT_EQ(Boleto.ListadeBoletos.Quantidade(), 2u);
  const struct {
    const char *NossoNumero, *Documento, *Valor;
    TDateTime Vencimento;
    TVEZuTipoOcorrencia Tipo;
  } Titulos[] = {{"261730011", "NF1", "180.84", EncodeDate(2025, 2, 23), toRetornoLiquidado},
                 {"501530045", "NF2", "5543.05", EncodeDate(2025, 3, 30),
                  toRetornoBaixaAutomatica}};
  for (size_t I = 0; I < 2; ++I) {
    SCOPED_TRACE(I);
    const TVEZuTitulo& T = Boleto.ListadeBoletos.PegaTitulo(I);
    EXPECT_EQ(T.NossoNumero(), Titulos[I].NossoNumero);
    EXPECT_EQ(T.Carteira(), "1");
    EXPECT_EQ(Utf8::Apara(T.NumeroDocumento), Titulos[I].Documento);
    EXPECT_EQ(Utf8::Apara(T.SeuNumero), std::string("PED-") + Titulos[I].Documento);
    EXPECT_EQ(T.Vencimento(), Titulos[I].Vencimento);
    EXPECT_EQ(T.ValorDocumento(), Currency::DeTexto(Titulos[I].Valor));
    EXPECT_EQ(T.ValorPago, Currency::DeTexto(Titulos[I].Valor));
    EXPECT_EQ(T.DataCredito, EncodeDate(2025, 3, 5));
    EXPECT_EQ(T.Ocorrencia.Tipo, Titulos[I].Tipo);
  }
}

TEST(SafraBaneseIdaEVolta, Banese240) {
  PastaTemporaria Pasta;
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBanese, c240);
  Boleto.Cedente.AtribuiAgencia("12");
  Boleto.Cedente.AtribuiConta("1234567");
  Boleto.Cedente.ContaDigito = "8";
  Boleto.Cedente.Convenio = "1234567";
  Boleto.Cedente.CodigoCedente = "123456";
  TVEZuTitulo& Pago =
      NovoTituloSafraBaneseIdaEVolta(Boleto, "012345678", "NF1", EncodeDate(2024, 5, 10), "150.75");
  TVEZuTitulo& Recusado =
      NovoTituloSafraBaneseIdaEVolta(Boleto, "18", "NF2", EncodeDate(2024, 6, 10), "99.9");
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa{Banco.MontaCabecalhoRemessa240(1)};
  Remessa.push_back(Banco.MontaDetalheRemessa240(Pago));
  Remessa.push_back(Banco.MontaDetalheRemessa240(Recusado));
  Remessa.push_back(Banco.MontaRodapeRemessa240(Remessa));
  const std::vector<std::string> Lidas = GravaELe(Boleto, Pasta, "banese240.rem", Remessa);
  ASSERT_EQ(Lidas.size(), 10u);
  const std::vector<std::string> P = SegmentosP(Lidas);
  ASSERT_EQ(P.size(), 2u);

  const TVEZuTitulo* Enviados[] = {&Pago, &Recusado};
  const char* Codigos[] = {"06", "03"};
  const char* Canais[] = {"0302", "20"};
  std::vector<std::string> Retorno{
      MontaLinha(240, {{1, "04700000"}, {53, "00012"}, {59, "123456"}}),
      MontaLinha(240, {{1, "04700011"}, {18, "2011222333000181"}, {192, "03032025"}})};
  for (size_t I = 0; I < 2; ++I) {
    Retorno.push_back(MontaLinha(
        240, {{1, "04700013"}, {14, "T"}, {16, Codigos[I]},
              {40, "01" + Enviados[I]->NossoNumero()}, {59, Posicoes(P[I], 63, 73)},
              {74, Posicoes(P[I], 78, 85)}, {82, Posicoes(P[I], 86, 100)}, {97, "04700123"},
              {106, Posicoes(P[I], 196, 220)}, {214, Canais[I]}}));
    Retorno.push_back(SegmentoU("047", Posicoes(P[I], 86, 100)));
  }
  Retorno.push_back(MontaLinha(240, {{1, "04700013"}, {14, "W"}, {16, "03"}, {29, "08"}}));
  Retorno.push_back(MontaLinha(240, {{1, "04700015"}}));
  Retorno.push_back(MontaLinha(240, {{1, "04799999"}}));
  Banco.LeRetorno240(GravaELe(Boleto, Pasta, "banese240.ret", Retorno));

  ASSERT_EQ(Boleto.ListadeBoletos.Quantidade(), 2u);
  const TVEZuTitulo& Lido = Boleto.ListadeBoletos.PegaTitulo(0);
  EXPECT_EQ(Lido.NossoNumero(), "012345678");
  EXPECT_EQ(Lido.Carteira(), "01");
  EXPECT_EQ(Lido.NumeroDocumento, PreencheDireita("NF1", 11));
  EXPECT_EQ(Lido.SeuNumero, "000000000000000000PED-NF1");
  EXPECT_EQ(Lido.Vencimento(), EncodeDate(2024, 5, 10));
  EXPECT_EQ(Lido.ValorDocumento(), Currency::DeTexto("150.75"));
  EXPECT_EQ(Lido.ValorRecebido, Currency::DeTexto("150.75"));
  EXPECT_EQ(Lido.Ocorrencia.Tipo, toRetornoLiquidado);
  EXPECT_EQ(Lido.Liquidacao.Banco, 47);
  EXPECT_EQ(Lido.CodigoLiquidacao, "03");
  EXPECT_EQ(Lido.DescricaoLiquidacao, "Agências CAIXA");
  EXPECT_EQ(Lido.Liquidacao.FormaPagamento, "Cheque");
  EXPECT_EQ(Lido.DataOcorrencia, EncodeDate(2025, 3, 4));
  const TVEZuTitulo& Outro = Boleto.ListadeBoletos.PegaTitulo(1);
  EXPECT_EQ(Outro.NossoNumero(), "000000018");
  EXPECT_EQ(Outro.Ocorrencia.Tipo, toRetornoRegistroRecusado);
  EXPECT_EQ(Outro.MotivoRejeicaoComando, std::vector<std::string>({"20", "08"}));
  EXPECT_EQ(Outro.DescricaoMotivoRejeicaoComando,
            std::vector<std::string>({"VALOR DO TITULO INVALIDO", "NOSSO NUMERO INVALIDO"}));
}
