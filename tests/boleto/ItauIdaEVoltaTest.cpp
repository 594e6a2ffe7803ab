// Itaú and Sofisa-Itaú remittances written to disk, answered by return files
// built from their lines, and read back.
#include <gtest/gtest.h>

#include <filesystem>

#include "boleto/ArquivoCnab.h"
#include "boleto/Boleto.h"
#include "boleto/banks/Itau.h"
#include "tests/boleto/Cnab.h"

namespace {

TVEZuTitulo& NovoTituloItauIdaEVolta(TVEZuBoleto& Boleto, const std::string& Carteira,
                                     const std::string& NossoNumero, const std::string& Valor) {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira(Carteira);
  T.AtribuiNossoNumero(NossoNumero);
  T.NumeroDocumento = "DOC" + NossoNumero;
  T.SeuNumero = T.NumeroDocumento;  // record 6-1 carries only this one
  T.DataDocumento = EncodeDate(2025, 3, 1);
  T.AtribuiVencimento(EncodeDate(2025, 3, 20) + std::stoi(NossoNumero));
  T.AtribuiValorDocumento(Currency::DeTexto(Valor));
  T.Sacado.NomeSacado = "Pagador " + NossoNumero;
  T.Sacado.CNPJCPF = "123.456.789-09";
  T.Sacado.CEP = "01310-100";
  return T;
}

// The remittance on disk and read back, lines as the bank gets them.
std::vector<std::string> PelaPasta(const PastaTemporaria& Pasta, const std::string& Nome,
                                   const std::vector<std::string>& Remessa) {
  const std::string Arquivo = Pasta.Arquivo(Nome);
  GravaArquivoRemessa(Arquivo, Remessa);
  return LeArquivoRetorno(Arquivo);
}

struct TRespostaItauIdaEVolta {
  const char* Codigo;
  const char* Motivos;
  const char* Recebido;  // cents
  TVEZuTipoOcorrencia Tipo;
  std::vector<std::string> Codigos, Textos;
};

// Number, dates, values, kind and motives of each title read against those sent.
void ConfereLidos(const TVEZuBoleto& Enviado, const TVEZuBoleto& Lido,
                  const std::vector<TRespostaItauIdaEVolta>& Respostas) {
  ASSERT_EQ(Lido.ListadeBoletos.Quantidade(), Respostas.size());
  for (size_t I = 0; I < Respostas.size(); ++I) {
    SCOPED_TRACE(I);
    const TVEZuTitulo& Antes = Enviado.ListadeBoletos.PegaTitulo(I);
    const TVEZuTitulo& Depois = Lido.ListadeBoletos.PegaTitulo(I);
    EXPECT_EQ(Depois.NossoNumero(), Antes.NossoNumero());
    EXPECT_EQ(Depois.Carteira(), Antes.Carteira());
    EXPECT_EQ(Depois.SeuNumero, Antes.SeuNumero);
    EXPECT_EQ(Depois.NumeroDocumento, Antes.NumeroDocumento);
    EXPECT_EQ(Depois.Vencimento(), Antes.Vencimento());
    EXPECT_EQ(Depois.ValorDocumento(), Antes.ValorDocumento());
    EXPECT_EQ(Depois.Ocorrencia.Tipo, Respostas[I].Tipo);
    EXPECT_EQ(Depois.ValorRecebido, Currency::DeUnidades(std::atoll(Respostas[I].Recebido) * 100));
    EXPECT_EQ(Depois.DataOcorrencia, EncodeDate(2025, 3, 4));
    EXPECT_EQ(Depois.DataCredito, EncodeDate(2025, 3, 5));
    EXPECT_EQ(Depois.MotivoRejeicaoComando, Respostas[I].Codigos);
    EXPECT_EQ(Depois.DescricaoMotivoRejeicaoComando, Respostas[I].Textos);
  }
}

// A CNAB 400 return detail of a title sent in a record "1" (or, for Sofisa,
// its 444-character record) or in a record 6-1.
std::string Retorno400(const std::string& Registro, const TRespostaItauIdaEVolta& R,
                       size_t InicioNosso) {
  const bool Registro61 = Registro.starts_with("61");
  const std::string Nosso = Posicoes(Registro, InicioNosso, InicioNosso + 7);
  const std::string Carteira = Registro61 ? Posicoes(Registro, 15, 17) : "109";
  const std::string Seu = Registro61 ? Posicoes(Registro, 45, 54) : Posicoes(Registro, 38, 62);
  const std::string Documento = Registro61 ? Seu : Posicoes(Registro, 111, 120);
  const std::string Vencimento =
      Registro61 ? Posicoes(Registro, 55, 60) : Posicoes(Registro, 121, 126);
  const std::string Valor = Registro61 ? Posicoes(Registro, 32, 44) : Posicoes(Registro, 127, 139);
  return MontaLinha(400, {{1,
                           "102"
                           "11222333000181"
                           "0278"
                           "00"
                           "39232"
                           "7"},
                          {38, Seu},
                          {63, Nosso},
                          {83, Carteira},
                          {109, R.Codigo},
                          {111, "040325"},
                          {117, Documento},
                          {147, Vencimento},
                          {153, Valor},
                          {254, PreencheEsquerda(R.Recebido, 13)},
                          {296, "050325"},
                          {378, R.Motivos}});
}

std::string CabecalhoRetorno(const std::string& Banco) {
  return MontaLinha(400, {{1, "02RETORNO01COBRANCA"},
                          {27,
                           "0278"
                           "00"
                           "39232"
                           "7"},
                          {47, "EMPRESA ACAO LTDA"},
                          {77, Banco},
                          {95, "040325"},
                          {109, "00001"}});
}

const std::string Rodape400ItauIdaEVolta = MontaLinha(400, {{1, "9"}});

}  // namespace

TEST(ItauIdaEVolta, Cnab400) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobItau);
  TVEZuTitulo& Avalizado = NovoTituloItauIdaEVolta(Boleto, "109", "1", "100");
  Avalizado.Sacado.SacadoAvalista.CNPJCPF = "44.555.666/0001-99";
  Avalizado.Sacado.SacadoAvalista.NomeAvalista = "Avalista SA";
  TVEZuTitulo& Completo = NovoTituloItauIdaEVolta(Boleto, "102", "2", "250.75");
  Completo.PercentualMulta = Currency(2);
  Completo.Mensagem = {"Não receber após o vencimento", "Juros de 1% ao mês"};
  TVEZuTitulo& ComMulta = NovoTituloItauIdaEVolta(Boleto, "109", "3", "80.1");
  ComMulta.PercentualMulta = Currency(2);
  ComMulta.Mensagem = {"Sem registro de mensagem nesta carteira"};

  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa;
  Banco.MontaCabecalhoRemessa400(1, Remessa);
  for (size_t I = 0; I < 3; ++I)
    Banco.MontaDetalheRemessa400(Boleto.ListadeBoletos.PegaTitulo(I), Remessa);
  Banco.MontaRodapeRemessa400(Remessa);
  const PastaTemporaria Pasta;
  const std::vector<std::string> Gravada = PelaPasta(Pasta, "remessa.rem", Remessa);
  // Header; "1" and "5"; 6-1 and 6-2; "1" and "2"; trailer.
  ASSERT_EQ(Gravada.size(), 8u);
  EXPECT_TRUE(LargurasCorretas(Gravada, 400));
  for (size_t I = 0; I < Gravada.size(); ++I)
    EXPECT_EQ(Posicoes(Gravada[I], 395, 400), ZerosEsquerda(I + 1, 6));

  const std::vector<TRespostaItauIdaEVolta> Respostas{
      {"02", "", "0", toRetornoRegistroConfirmado, {}, {}},
      {"06", "", "25075", toRetornoLiquidado, {}, {}},
      {"03",
       "001400",
       "0",
       toRetornoRegistroRecusado,
       {"14"},
       {"NOSSO NÚMERO -NOSSO NÚMERO JÁ REGISTRADO NO CADASTRO DO BANCO OU FORA DA FAIXA"}},
  };
  std::vector<std::string> Retorno{CabecalhoRetorno("341")};
  size_t Titulo = 0;
  for (const std::string& Linha : Gravada)
    if (Linha.starts_with('1') || Linha.starts_with("61"))
      Retorno.push_back(Retorno400(Linha, Respostas[Titulo++], Linha.starts_with('1') ? 63 : 18));
  Retorno.push_back(Rodape400ItauIdaEVolta);

  TVEZuBoleto Lido;
  PreparaCedente(Lido, cobItau);
  Lido.Banco.BancoClass().LeRetorno400(PelaPasta(Pasta, "retorno.ret", Retorno));
  ConfereLidos(Boleto, Lido, Respostas);
}

TEST(ItauIdaEVolta, Cnab240) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobItau, c240);
  NovoTituloItauIdaEVolta(Boleto, "109", "1", "100");
  TVEZuTitulo& ComMulta = NovoTituloItauIdaEVolta(Boleto, "109", "2", "250.75");
  ComMulta.PercentualMulta = Currency(2);
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa{Banco.MontaCabecalhoRemessa240(1)};
  for (size_t I = 0; I < 2; ++I)
    Remessa.push_back(Banco.MontaDetalheRemessa240(Boleto.ListadeBoletos.PegaTitulo(I)));
  Remessa.push_back(Banco.MontaRodapeRemessa240(Remessa));
  const PastaTemporaria Pasta;
  const std::vector<std::string> Gravada = PelaPasta(Pasta, "remessa.rem", Remessa);
  ASSERT_EQ(Gravada.size(), 9u);  // 2 headers, P Q, P Q R, 2 trailers
  EXPECT_TRUE(LargurasCorretas(Gravada, 240));

  const std::vector<TRespostaItauIdaEVolta> Respostas{
      {"02", "", "0", toRetornoRegistroConfirmado, {}, {}},
      {"17",
       "0061",
       "25075",
       toRetornoAlteracaoDadosRejeitados,
       {"61"},
       {"TÍTULO JÁ BAIXADO OU LIQUIDADO OU NÃO EXISTE TÍTULO CORRESPONDENTE NO SISTEMA"}},
  };
  std::vector<std::string> Retorno{
      MontaLinha(240, {{1, "34100000"}, {18, "211222333000181"}, {144, "04032025"}}),
      MontaLinha(240, {{1, "34100011"}})};
  size_t Titulo = 0;
  for (const std::string& P : Gravada) {
    if (Posicoes(P, 14, 14) != "P") continue;
    const TRespostaItauIdaEVolta& R = Respostas[Titulo++];
    Retorno.push_back(MontaLinha(240, {{1, "34100013"},
                                       {14, "T " + std::string(R.Codigo)},
                                       {38, Posicoes(P, 38, 49)},
                                       {58, "1" + Posicoes(P, 63, 72)},
                                       {74, Posicoes(P, 78, 100)},
                                       {106, Posicoes(P, 196, 220)},
                                       {214, R.Motivos}}));
    Retorno.push_back(MontaLinha(240, {{1, "34100013"},
                                       {14, "U"},
                                       {78, PreencheEsquerda(R.Recebido, 15)},
                                       {138,
                                        "04032025"
                                        "05032025"}}));
  }
  Retorno.push_back(MontaLinha(240, {{1, "34100015"}}));
  Retorno.push_back(MontaLinha(240, {{1, "34199999"}}));

  TVEZuBoleto Lido;
  PreparaCedente(Lido, cobItau, c240);
  Lido.Banco.BancoClass().LeRetorno240(PelaPasta(Pasta, "retorno.ret", Retorno));
  ConfereLidos(Boleto, Lido, Respostas);
}

TEST(ItauIdaEVolta, SofisaCnab400) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBancoSofisaItau);
  Boleto.Cedente.CodigoTransmissao = "1234567";
  NovoTituloItauIdaEVolta(Boleto, "109", "1", "100");
  TVEZuTitulo& ComMensagem = NovoTituloItauIdaEVolta(Boleto, "109", "2", "99.99");
  ComMensagem.Mensagem = {"Não receber após o vencimento"};
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa;
  Banco.MontaCabecalhoRemessa400(1, Remessa);
  for (size_t I = 0; I < 2; ++I)
    Banco.MontaDetalheRemessa400(Boleto.ListadeBoletos.PegaTitulo(I), Remessa);
  Banco.MontaRodapeRemessa400(Remessa);
  const PastaTemporaria Pasta;
  const std::vector<std::string> Gravada = PelaPasta(Pasta, "remessa.rem", Remessa);
  ASSERT_EQ(Gravada.size(), 5u);
  EXPECT_TRUE(LargurasCorretas(
      Gravada, [](const std::string& L) -> size_t { return L.starts_with('1') ? 444 : 400; }));

  const std::vector<TRespostaItauIdaEVolta> Respostas{
      {"02", "", "0", toRetornoRegistroConfirmado, {}, {}},
      {"06", "", "9999", toRetornoLiquidado, {}, {}},
  };
  std::vector<std::string> Retorno{CabecalhoRetorno("637")};
  size_t Titulo = 0;
  for (const std::string& Linha : Gravada)
    if (Linha.starts_with('1')) Retorno.push_back(Retorno400(Linha, Respostas[Titulo++], 79));
  Retorno.push_back(Rodape400ItauIdaEVolta);

  TVEZuBoleto Lido;
  PreparaCedente(Lido, cobBancoSofisaItau);
  Lido.Banco.BancoClass().LeRetorno400(PelaPasta(Pasta, "retorno.ret", Retorno));
  ConfereLidos(Boleto, Lido, Respostas);
  EXPECT_EQ(Lido.Banco.Numero(), 341);
}
