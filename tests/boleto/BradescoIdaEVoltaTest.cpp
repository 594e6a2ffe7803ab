// Remittance and return round trips of the Bradesco family: the remittance
// is written to disk, the bank's return for its titles is written from the
// remittance's own fields, and reading it gives the titles back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "boleto/ArquivoCnab.h"
#include "boleto/Boleto.h"
#include "tests/boleto/Cnab.h"

namespace {

constexpr char ChaveNFeBradescoIdaEVolta[] = "35250311222333000181550010000001231000001234";

// Three titles: one with a guarantor, one with two message lines, one with NF-e data.
void CriaTitulosBradescoIdaEVolta(TVEZuBoleto& Boleto) {
  const struct {
    const char* NossoNumero;
    const char* Documento;
    TDateTime Vencimento;
    const char* Valor;
  } Dados[] = {
      {"1", "1001", EncodeDate(2025, 3, 10), "150"},
      {"2", "1002", EncodeDate(2025, 3, 15), "200"},
      {"7", "1003", EncodeDate(2025, 3, 20), "99.90"},
  };
  for (const auto& D : Dados) {
    TVEZuTitulo& T = Boleto.CriaTituloNaLista();
    T.AtribuiCarteira("9");
    T.AtribuiNossoNumero(D.NossoNumero);
    T.NumeroDocumento = D.Documento;
    T.SeuNumero = std::string("PED-") + D.Documento;
    T.DataDocumento = EncodeDate(2025, 3, 1);
    T.AtribuiVencimento(D.Vencimento);
    T.AtribuiValorDocumento(Currency::DeTexto(D.Valor));
    T.Sacado.NomeSacado = "Pagadora Ação Ltda";
    T.Sacado.Pessoa = pJuridica;
    T.Sacado.CNPJCPF = "11.222.333/0001-81";
    T.Sacado.CEP = "01310-100";
  }
  TListadeBoletos& Lista = Boleto.ListadeBoletos;
  Lista.PegaTitulo(0).Sacado.SacadoAvalista.NomeAvalista = "Avalista São Jorge";
  Lista.PegaTitulo(1).Mensagem = {"Não receber após o vencimento", "Juros de 1% ao mês"};
  Lista.PegaTitulo(2).ListaDadosNFe.push_back({.ChaveNFe = ChaveNFeBradescoIdaEVolta});
}

// What the bank answers for each title.
struct TRespostaBradescoIdaEVolta {
  const char* Codigo;
  const char* Recebido;  // in cents, as written
  const char* DataCredito;
  const char* Motivos;
  TVEZuTipoOcorrencia Tipo;
  std::vector<std::string> Codigos400, Textos400;
};

const TRespostaBradescoIdaEVolta Respostas[] = {
    {.Codigo = "02",
     .Recebido = "0",
     .DataCredito = "",
     .Motivos = "",
     .Tipo = toRetornoRegistroConfirmado,
     .Codigos400 = {"00"},
     .Textos400 = {"00-Ocorrencia aceita"}},
    {.Codigo = "06",
     .Recebido = "20150",
     .DataCredito = "060325",
     .Motivos = "",
     .Tipo = toRetornoLiquidado,
     .Codigos400 = {"00"},
     .Textos400 = {"00-Titulo pago com dinheiro"}},
    {.Codigo = "03",
     .Recebido = "0",
     .DataCredito = "",
     .Motivos = "0810",
     .Tipo = toRetornoRegistroRecusado,
     .Codigos400 = {"08", "10"},
     .Textos400 = {"Nosso numero invalido", "Carteira invalida"}},
};

// The remittance through its file: what is read back is what was built.
std::vector<std::string> GravaELe(TVEZuBoleto& Boleto, const PastaTemporaria& Pasta,
                                  const std::vector<std::string>& Remessa) {
  Boleto.DirArqRemessa = Pasta.Caminho().string();
  const std::string Caminho = Boleto.Banco.BancoClass().MontaNomeArquivoRemessa();
  GravaArquivoRemessa(Caminho, Remessa);
  return LeArquivoRetorno(Caminho);
}

std::vector<std::string> PeloArquivo(const PastaTemporaria& Pasta,
                                     const std::vector<std::string>& Linhas) {
  const std::string Caminho = Pasta.Arquivo("retorno.ret");
  std::filesystem::remove(Caminho);
  GravaArquivoRemessa(Caminho, Linhas);
  return LeArquivoRetorno(Caminho);
}

void ConfereTitulosDeVolta(TVEZuBoleto& Original, TVEZuBoleto& Lido, bool Cnab240) {
  ASSERT_EQ(Lido.ListadeBoletos.Quantidade(), 3u);
  for (size_t I = 0; I < 3; ++I) {
    SCOPED_TRACE(I);
    const TVEZuTitulo& Antes = Original.ListadeBoletos.PegaTitulo(I);
    const TVEZuTitulo& Depois = Lido.ListadeBoletos.PegaTitulo(I);
    const TRespostaBradescoIdaEVolta& R = Respostas[I];
    EXPECT_EQ(Depois.NossoNumero(), Antes.NossoNumero());
    EXPECT_EQ(Depois.Carteira(), Antes.Carteira());
    EXPECT_EQ(Depois.SeuNumero, Antes.SeuNumero);
    EXPECT_EQ(Depois.NumeroDocumento, Antes.NumeroDocumento);
    EXPECT_EQ(Depois.Vencimento(), Antes.Vencimento());
    EXPECT_EQ(Depois.ValorDocumento(), Antes.ValorDocumento());
    EXPECT_EQ(Depois.Ocorrencia.Tipo, R.Tipo);
    EXPECT_EQ(Depois.ValorRecebido, Currency::DeUnidades(std::atoll(R.Recebido) * 100));
    EXPECT_EQ(Depois.DataCredito, *R.DataCredito ? EncodeDate(2025, 3, 6) : 0);
    if (Cnab240) {
      const std::vector<std::string> Codigos =
          *R.Motivos ? std::vector<std::string>{"08", "10"} : std::vector<std::string>{};
      EXPECT_EQ(Depois.MotivoRejeicaoComando, Codigos);
    } else {
      EXPECT_EQ(Depois.MotivoRejeicaoComando, R.Codigos400);
      EXPECT_EQ(Depois.DescricaoMotivoRejeicaoComando, R.Textos400);
    }
  }
  TVEZuBancoClass& Banco = Lido.Banco.BancoClass();
  EXPECT_EQ(Banco.DescreveTipoOcorrencia(Lido.ListadeBoletos.PegaTitulo(1).Ocorrencia.Tipo),
            "06-Liquidação Normal");
}

}  // namespace

TEST(BradescoIdaEVolta, Cnab400) {
  for (const TVEZuTipoCobranca Tipo : {cobBradesco, cobBancoQITechSCD, cobBancoAthenaBradesco}) {
    SCOPED_TRACE(Tipo);
    const bool Athena = Tipo == cobBancoAthenaBradesco;
    TVEZuBoleto Boleto;
    PreparaCedente(Boleto, Tipo, c400);
    CriaTitulosBradescoIdaEVolta(Boleto);
    TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();

    std::vector<std::string> Remessa;
    Banco.MontaCabecalhoRemessa400(1, Remessa);
    for (size_t I = 0; I < 3; ++I)
      Banco.MontaDetalheRemessa400(Boleto.ListadeBoletos.PegaTitulo(I), Remessa);
    Banco.MontaRodapeRemessa400(Remessa);
    // Header, three type-1, one type-2 and one type-7 records (Athena: type 1 only), trailer.
    EXPECT_EQ(Remessa.size(), Athena ? 5u : 7u);
    EXPECT_TRUE(LargurasCorretas(Remessa, [&](const std::string& Linha) -> size_t {
      if (!Linha.starts_with('1')) return 400;
      return Athena || Linha.find(ChaveNFeBradescoIdaEVolta) != std::string::npos ? 444 : 400;
    }));
    const PastaTemporaria Pasta;
    const std::vector<std::string> Gravada = GravaELe(Boleto, Pasta, Remessa);
    EXPECT_EQ(Gravada, Remessa);

    std::vector<std::string> Retorno{CabecalhoRetorno400(Boleto.Banco.Numero())};
    size_t Titulo = 0;
    for (const std::string& Linha : Gravada) {
      if (!Linha.starts_with('1')) continue;
      const TRespostaBradescoIdaEVolta& R = Respostas[Titulo++];
      Retorno.push_back(DetalheRetorno400(Linha, R.Codigo, R.Recebido, R.DataCredito, R.Motivos));
    }
    Retorno.push_back(MontaLinha(400, {{1, "9"}}));

    TVEZuBoleto Lido;
    PreparaCedente(Lido, Tipo, c400);
    Lido.Banco.BancoClass().LeRetorno400(PeloArquivo(Pasta, Retorno));
    ConfereTitulosDeVolta(Boleto, Lido, false);
  }
}

TEST(BradescoIdaEVolta, Cnab240) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBradesco, c240);
  CriaTitulosBradescoIdaEVolta(Boleto);
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();

  std::vector<std::string> Remessa{Banco.MontaCabecalhoRemessa240(1)};
  for (size_t I = 0; I < 3; ++I)
    Remessa.push_back(Banco.MontaDetalheRemessa240(Boleto.ListadeBoletos.PegaTitulo(I)));
  Remessa.push_back(Banco.MontaRodapeRemessa240(Remessa));
  const std::vector<std::string> Linhas = LinhasDaRemessa(Remessa);
  ASSERT_EQ(Linhas.size(), 10u);  // 2 headers, P and Q for 3 titles, 2 trailers
  EXPECT_TRUE(LargurasCorretas(Linhas, 240));
  const PastaTemporaria Pasta;
  const std::vector<std::string> Gravada = GravaELe(Boleto, Pasta, Remessa);
  EXPECT_EQ(Gravada, Linhas);

  std::vector<std::string> Retorno{MontaLinha(240, {{1, "23700000"},
                                                    {18, "211222333000181"},
                                                    {53, "002785000000039232"},
                                                    {73, "EMPRESA TESTE LTDA"},
                                                    {144, "03032025"},
                                                    {158, "000001"}}),
                                   MontaLinha(240, {{1, "23700011T01"}})};
  size_t Titulo = 0;
  for (const std::string& Linha : Gravada) {
    if (Posicoes(Linha, 14, 14) != "P") continue;
    const TRespostaBradescoIdaEVolta& R = Respostas[Titulo++];
    Retorno.push_back(MontaLinha(240, {
                                          {1, "23700013"},
                                          {14, "T " + std::string(R.Codigo)},
                                          {18, Posicoes(Linha, 18, 57)},
                                          {58, "1"},
                                          {59, Posicoes(Linha, 63, 77)},
                                          {74, Posicoes(Linha, 78, 100)},
                                          {106, Posicoes(Linha, 196, 220)},
                                          {214, R.Motivos},
                                      }));
    const std::string Credito = *R.DataCredito ? "06032025" : "00000000";
    Retorno.push_back(MontaLinha(240, {
                                          {1, "23700013"},
                                          {14, "U " + std::string(R.Codigo)},
                                          {78, PreencheEsquerda(R.Recebido, 15)},
                                          {138, "03032025" + Credito},
                                      }));
  }
  Retorno.push_back(MontaLinha(240, {{1, "23700015"}}));
  Retorno.push_back(MontaLinha(240, {{1, "23799999"}}));

  TVEZuBoleto Lido;
  PreparaCedente(Lido, cobBradesco, c240);
  Lido.Banco.BancoClass().LeRetorno240(PeloArquivo(Pasta, Retorno));
  ConfereTitulosDeVolta(Boleto, Lido, true);
  EXPECT_EQ(Lido.ListadeBoletos.PegaTitulo(1).DataOcorrencia, EncodeDate(2025, 3, 3));
}
