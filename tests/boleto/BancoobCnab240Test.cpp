// SICOOB CNAB 240 remittance: headers, segments P, Q, R and S, trailers.
#include <gtest/gtest.h>

#include "boleto/Boleto.h"
#include "boleto/banks/Bancoob.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

void PreparaBancoobCnab240(TVEZuBoleto& Boleto) {
  PreparaCedente(Boleto, cobBancoob, c240);
  Boleto.Cedente.AtribuiAgencia("3069");
  Boleto.Cedente.CodigoCedente = "10011";
  Boleto.Cedente.Modalidade = "01";
}

TVEZuTitulo& NovoTituloBancoobCnab240(TVEZuBoleto& Boleto, const std::string& NossoNumero) {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira("1");
  T.AtribuiNossoNumero(NossoNumero);
  T.NumeroDocumento = "NF" + NossoNumero;
  T.SeuNumero = "PED" + NossoNumero;
  T.AtribuiVencimento(EncodeDate(2025, 3, 20));
  T.DataProcessamento = EncodeDate(2025, 3, 3);
  T.AtribuiValorDocumento(Currency::DeTexto("150.25"));
  T.Sacado.NomeSacado = "Maria";
  T.Sacado.Pessoa = pFisica;
  T.Sacado.CNPJCPF = "123.456.789-09";
  T.Sacado.CEP = "66010-000";
  return T;
}

// The four segments of a title written after a header.
std::vector<std::string> Segmentos(TVEZuBoleto& Boleto, const TVEZuTitulo& Titulo) {
  Boleto.Banco.BancoClass().MontaCabecalhoRemessa240(1);
  return LinhasDaRemessa({Boleto.Banco.BancoClass().MontaDetalheRemessa240(Titulo)});
}

}  // namespace

TEST(BancoobCnab240, SequenciaERodapes) {
  TVEZuBoleto Boleto;
  PreparaBancoobCnab240(Boleto);
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  // A remittance left without its trailer counts nothing in the next one.
  Banco.MontaCabecalhoRemessa240(1);
  Banco.MontaDetalheRemessa240(NovoTituloBancoobCnab240(Boleto, "20"));
  std::vector<std::string> Remessa = {Banco.MontaCabecalhoRemessa240(12)};
  for (const char* NossoNumero : {"21", "22", "23"})
    Remessa.push_back(Banco.MontaDetalheRemessa240(NovoTituloBancoobCnab240(Boleto, NossoNumero)));
  Remessa.push_back(Banco.MontaRodapeRemessa240(Remessa));
  const std::vector<std::string> Linhas = LinhasDaRemessa(Remessa);
  ASSERT_EQ(Linhas.size(), 16u);
  EXPECT_TRUE(LargurasCorretas(Linhas, 240));
  ConfereTrechos(Linhas[0], {{1, 8, "75600000"},
                             {18, 32, "211222333000181"},
                             {54, 58, "30695"},
                             {103, 108, "SICOOB"},
                             {143, 157, "103032025140509"},
                             {158, 166, "000012081"}});
  ConfereTrechos(Linhas[1], {{1, 17, "75600011R01  040 "}, {184, 199, "0000001203032025"}});
  const char* Esperados[] = {"00001P", "00002Q", "00003R", "00004S",
                             "00005P", "00006Q", "00007R", "00008S"};
  for (size_t I = 0; I < std::size(Esperados); ++I) {
    SCOPED_TRACE(I);
    EXPECT_EQ(Posicoes(Linhas[I + 2], 9, 14), Esperados[I]);
  }
  ConfereTrechos(Linhas[14],
                 {{1, 8, "75600015"}, {18, 29, "000014000003"}, {30, 46, "00000000000045075"}});
  ConfereTrechos(Linhas[15], {{1, 8, "75699999"}, {18, 29, "000001000016"}});
}

TEST(BancoobCnab240, CamposDosSegmentos) {
  const std::string Mensagem100 =
      std::string(40, 'A') + std::string(40, 'B') + std::string(20, 'C');
  const struct {
    const char* Nome;
    std::function<void(TVEZuBoleto&, TVEZuTitulo&)> Altera;
    size_t Segmento;  // 0 P, 1 Q, 2 R, 3 S
    size_t Inicio, Fim;
    std::string Esperado;
  } Casos[] = {
      {"nosso numero zero", [](TVEZuBoleto&, TVEZuTitulo& T) { T.AtribuiNossoNumero("0"); }, 0, 38,
       47, "0000000000"},
      {"nosso numero com digito", [](TVEZuBoleto&, TVEZuTitulo&) {}, 0, 38, 51, "00000002160101"},
      {"modalidade vazia", [](TVEZuBoleto& B, TVEZuTitulo&) { B.Cedente.Modalidade = " "; }, 0, 50,
       51, "02"},
      {"negativar 30 dias",
       [](TVEZuBoleto&, TVEZuTitulo& T) {
         T.CodigoProtestoNegativacao = cpnNegativar;
         T.DiasDeNegativacao = 30;
       },
       0, 221, 223, "830"},
      {"negativar sem dias",
       [](TVEZuBoleto&, TVEZuTitulo& T) { T.CodigoProtestoNegativacao = cpnNegativar; }, 0, 221,
       223, "300"},
      {"protesto em dias uteis",
       [](TVEZuBoleto&, TVEZuTitulo& T) {
         T.TipoDiasProtesto = tcdUteis;
         T.DiasDeProtesto = 5;
       },
       0, 221, 223, "205"},
      {"juros por taxa mensal",
       [](TVEZuBoleto&, TVEZuTitulo& T) {
         T.ValorMoraJuros = Currency::DeTexto("0.5");
         T.CodigoMoraJuros = cjTaxaMensal;
         T.DataMoraJuros = EncodeDate(2025, 3, 21);
       },
       0, 118, 141, "221032025000000000000050"},
      {"sem juros", [](TVEZuBoleto&, TVEZuTitulo&) {}, 0, 118, 141, "0" + Zeros(23)},
      {"especie", [](TVEZuBoleto&, TVEZuTitulo& T) { T.EspecieDoc = "NP"; }, 0, 107, 109, "12N"},
      {"pagador com CNPJ",
       [](TVEZuBoleto&, TVEZuTitulo& T) { T.Sacado.CNPJCPF = "11.222.333/0001-81"; }, 1, 18, 33,
       "2011222333000181"},
      {"CEP", [](TVEZuBoleto&, TVEZuTitulo&) {}, 1, 129, 136, "66010000"},
      {"multa de 2 por cento", [](TVEZuBoleto&, TVEZuTitulo& T) { T.PercentualMulta = Currency(2); }, 2, 66,
       89, "200000000000000000000200"},
      {"mensagem longa no R", [&](TVEZuBoleto&, TVEZuTitulo& T) { T.Mensagem = {Mensagem100}; }, 2,
       100, 179, std::string(40, 'A') + Brancos(40)},
      {"mensagem longa no S", [&](TVEZuBoleto&, TVEZuTitulo& T) { T.Mensagem = {Mensagem100}; }, 3,
       19, 218, Mensagem100 + Brancos(100)},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TVEZuBoleto Boleto;
    PreparaBancoobCnab240(Boleto);
    TVEZuTitulo& T = NovoTituloBancoobCnab240(Boleto, "21");
    C.Altera(Boleto, T);
    const std::string CodigoMora = T.CodigoMora();
    const std::vector<std::string> Linhas = Segmentos(Boleto, T);
    ASSERT_EQ(Linhas.size(), 4u);
    EXPECT_TRUE(LargurasCorretas(Linhas, 240));
    EXPECT_EQ(Posicoes(Linhas[C.Segmento], C.Inicio, C.Fim), C.Esperado);
    EXPECT_EQ(T.CodigoMora(), CodigoMora);
    EXPECT_EQ(T.Sacado.Pessoa, pFisica);
  }
}

TEST(BancoobCnab240, PreEmissaoPeloBancoRecusada) {
  TVEZuBoleto Boleto;
  PreparaBancoobCnab240(Boleto);
  Boleto.Cedente.ResponEmissao = tbBancoPreEmite;
  const TVEZuTitulo& T = NovoTituloBancoobCnab240(Boleto, "21");
  EXPECT_NE(MensagemDe([&] { Segmentos(Boleto, T); }).find("tbBancoPreEmite"), std::string::npos);
}
