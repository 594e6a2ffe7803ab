#include "boleto/Boleto.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/base/Erros.h"

namespace {

using TLinhas = std::vector<std::string>;

TLinhas MensagensDe(const std::function<void(TVEZuTitulo&)>& Prepara, bool Imprime = true) {
  TVEZuBoleto Boleto;
  Boleto.ImprimirMensagemPadrao = Imprime;
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiVencimento(EncodeDate(2025, 3, 10));
  T.AtribuiValorDocumento(Currency(1500));
  Prepara(T);
  TLinhas Linhas{"Linha do título"};
  Boleto.AdicionarMensagensPadroes(T, Linhas);
  return Linhas;
}

}  // namespace

TEST(MensagensPadroes, TodasAsLinhasNaOrdem) {
  const TDateTime Vencimento = EncodeDate(2025, 3, 10);
  const auto Prepara = [&](TVEZuTitulo& T) {
    T.DataProtesto = Vencimento + 10;
    T.TipoDiasNegativacao = tcdUteis;
    T.DiasDeNegativacao = 1;
    T.DataNegativacao = Vencimento + 1;
    T.ValorAbatimento = Currency::DeTexto("1234.5");
    T.DataAbatimento = EncodeDate(2025, 3, 5);
    T.ValorDesconto = Currency(10);
    T.DataDesconto = EncodeDate(2025, 3, 1);
    T.ValorDesconto2 = Currency::DeTexto("0.5");
    T.TipoDesconto2 = tdValorAntecipacaoDiaUtil;
    T.ValorDesconto3 = Currency(3);
    T.TipoDesconto3 = tdCancelamentoDesconto;
    T.ValorMoraJuros = Currency::DeTexto("0.33");
    T.DataMoraJuros = Vencimento;
    T.PercentualMulta = Currency(2);
    T.DataMulta = Vencimento;
    T.DataLimitePagto = Vencimento + 30;
  };
  EXPECT_EQ(MensagensDe(Prepara),
            (TLinhas{
                "Linha do título",
                "Protestar em 10 dias corridos após o vencimento",
                "Negativar no 1º dia útil após o vencimento",
                "Conceder abatimento de R$ 1.234,50 para pagamento ate 05/03/2025",
                "Conceder desconto de R$ 10,00 para pagamento até 01/03/2025",
                "Conceder desconto de R$ 0,50 por dia de antecipaçao útil.",
                "",
                "Cobrar juros de R$ 0,33 por dia de atraso para pagamento após o vencimento.",
                "Cobrar multa de R$30,00 para pagamento após o vencimento.",
                "Não Receber após 30 dias",
            }));
  EXPECT_EQ(MensagensDe(Prepara, false), TLinhas{"Linha do título"});
}

TEST(MensagensPadroes, VariantesDeCadaLinha) {
  const TDateTime Vencimento = EncodeDate(2025, 3, 10);
  const struct {
    const char* Nome;
    std::function<void(TVEZuTitulo&)> Prepara;
    const char* Linha;
  } Casos[] = {
      {"protesto em dias úteis",
       [&](TVEZuTitulo& T) {
         T.TipoDiasProtesto = tcdUteis;
         T.DiasDeProtesto = 3;
         T.DataProtesto = Vencimento + 3;
       },
       "Protestar no 3º dia útil após o vencimento"},
      {"juros mensais sem data",
       [](TVEZuTitulo& T) {
         T.CodigoMoraJuros = cjTaxaMensal;
         T.ValorMoraJuros = Currency::DeTexto("2.5");
       },
       "Cobrar juros de 2,5% ao mês de atraso para pagamento ."},
      {"juros pelo código B a partir de uma data",
       [&](TVEZuTitulo& T) {
         T.VEZuBoleto.Banco.BancoClass().CodigosMoraAceitos = "AB";
         T.AtribuiCodigoMora("B");
         T.ValorMoraJuros = Currency(1);
         T.DataMoraJuros = Vencimento + 2;
       },
       "Cobrar juros de 1% ao mês de atraso para pagamento a partir de 12/03/2025."},
      {"multa de valor fixo a partir de uma data",
       [&](TVEZuTitulo& T) {
         T.PercentualMulta = Currency::DeTexto("15.5");
         T.MultaValorFixo = true;
         T.DataMulta = Vencimento + 1;
       },
       "Cobrar multa de R$15,50 para pagamento a partir de 11/03/2025."},
      {"multa de percentual com meio centavo",
       [](TVEZuTitulo& T) {
         T.AtribuiValorDocumento(Currency::DeTexto("100.25"));
         T.PercentualMulta = Currency(2);  // 2.005: the even cent
       },
       "Cobrar multa de R$2,00 para pagamento após o vencimento."},
      {"limite no vencimento",
       [&](TVEZuTitulo& T) { T.DataLimitePagto = Vencimento; },
       "Não Receber após o Vencimento"},
      {"desconto percentual até a data: o valor que ele dá",
       [](TVEZuTitulo& T) {
         T.TipoDesconto = tdPercentualAteDataInformada;
         T.ValorDesconto = Currency(5);
         T.DataDesconto = EncodeDate(2025, 3, 1);
       },
       "Conceder desconto de R$ 75,00 para pagamento até 01/03/2025"},
      {"desconto sem data por dia corrido",
       [](TVEZuTitulo& T) { T.ValorDesconto = Currency::DeTexto("1.5"); },
       "Conceder desconto de R$ 1,50 por dia de antecipaçao corrido."},
      {"desconto de valor fixo sem data",
       [](TVEZuTitulo& T) {
         T.TipoDesconto = tdValorFixoAteDataInformada;
         T.ValorDesconto = Currency(5);
       },
       ""},
      {"abatimento sem data",
       [](TVEZuTitulo& T) { T.ValorAbatimento = Currency::DeTexto("1234567.891"); },
       "Conceder abatimento de R$ 1.234.567,89"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    EXPECT_EQ(MensagensDe(C.Prepara), (TLinhas{"Linha do título", C.Linha}));
  }
}

TEST(RetornoWS, CopiaAcrescentaAsRejeicoes) {
  TVEZuBoletoRetornoWS Origem;
  Origem.CodRetorno = "200";
  Origem.DadosRet.TituloRet.EmvPix = "000201";
  Origem.DadosRet.TituloRet.Mensagem = {"a", "b"};
  Origem.DadosRet.TituloRet.Sacado.NomeSacado = "Pagador";
  Origem.ListaRejeicao.push_back({.Campo = "valor", .Mensagem = "inválido"});

  TVEZuBoletoRetornoWS Destino;
  Destino.DadosRet.TituloRet.Mensagem = {"x"};
  Destino.ListaRejeicao.push_back({.Campo = "vencimento"});
  Destino.Copia(Origem);
  EXPECT_EQ(Destino.CodRetorno, "200");
  EXPECT_EQ(Destino.DadosRet.TituloRet.EmvPix, "000201");
  EXPECT_EQ(Destino.DadosRet.TituloRet.Mensagem, (TLinhas{"a", "b"}));
  EXPECT_EQ(Destino.DadosRet.TituloRet.Sacado.NomeSacado, "Pagador");
  ASSERT_EQ(Destino.ListaRejeicao.size(), 2u);
  EXPECT_EQ(Destino.ListaRejeicao[0].Campo, "vencimento");
  EXPECT_EQ(Destino.ListaRejeicao[1].Mensagem, "inválido");

  Destino.Copia(Destino);
  EXPECT_EQ(Destino.ListaRejeicao.size(), 4u);
}

TEST(WebService, ConfiguracoesESuaRecusaDeEnviar) {
  TVEZuBoleto Boleto;
  TVEZuWebService& WS = Boleto.Configuracoes.WebService;
  EXPECT_EQ(WS.Ambiente, taHomologacao);
  EXPECT_EQ(WS.Operacao, VEZuBoletoWS::tpInclui);
  EXPECT_EQ(WS.VersaoDF, "1.2");
  EXPECT_EQ(WS.SSLHttpLib, httpOpenSSL);

  WS.ArquivoCRT = "/certs/banco.crt";
  WS.ArquivoKEY = "/certs/banco.key";
  WS.AtribuiCertificado("-----BEGIN CERTIFICATE-----");
  EXPECT_EQ(WS.ArquivoCRT, "");
  EXPECT_EQ(WS.ArquivoKEY, "/certs/banco.key");
  WS.AtribuiChavePrivada("-----BEGIN PRIVATE KEY-----");
  EXPECT_EQ(WS.ArquivoKEY, "");

  try {
    WS.Enviar();
    ADD_FAILURE() << "Enviar não recusou";
  } catch (const EVEZuException& E) {
    EXPECT_STREQ(E.what(), "Método Enviar não implementado no VEZuBoleto!");
  }
}
