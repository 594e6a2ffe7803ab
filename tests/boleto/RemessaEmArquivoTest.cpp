// A remittance written entry by entry into its file, as the layouts build it:
// the same bytes as the file written from the whole list of lines, and no
// file left behind when the remittance fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "boleto/ArquivoCnab.h"
#include "boleto/BancoClass.h"
#include "boleto/Boleto.h"
#include "fiscal/core/CaixaAscii.h"
#include "platform/base/Codificacao.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

std::string ConteudoRemessaEmArquivo(const std::string& Caminho) {
  std::ifstream Arquivo(Caminho, std::ios::binary);
  return {std::istreambuf_iterator<char>(Arquivo), std::istreambuf_iterator<char>()};
}

void CriaTitulosRemessaEmArquivo(TVEZuBoleto& Boleto, const std::string& Carteira, int Quantidade) {
  for (int I = 1; I <= Quantidade; ++I) {
    TVEZuTitulo& T = Boleto.CriaTituloNaLista();
    T.AtribuiCarteira(Carteira);
    T.AtribuiNossoNumero(std::to_string(I));
    T.NumeroDocumento = std::to_string(100000 + I);
    T.SeuNumero = "PED-" + T.NumeroDocumento;
    T.AtribuiVencimento(EncodeDate(2025, 3, 10) + I % 60);
    T.AtribuiValorDocumento(Currency::DeUnidades(1000000 + I * 100));
    T.Sacado.NomeSacado = "Pagador Número " + std::to_string(I);
    T.Sacado.CNPJCPF = "123.456.789-09";
    T.Sacado.Logradouro = "Avenida São João";
    T.Sacado.Numero = std::to_string(I);
    T.Sacado.CEP = "01310-100";
    T.Mensagem = {"Não receber após 30 dias", "Multa de 2%", "Juros de 1% ao mês"};
    // A guarantor on some titles: a record of its own in some layouts.
    if (I % 3 == 0) {
      TVEZuSacadoAvalista& Avalista = T.Sacado.SacadoAvalista;
      Avalista.NomeAvalista = "Avalista Ltda";
      Avalista.CNPJCPF = "11.222.333/0001-81";
      Avalista.Logradouro = "Rua da Conceição";
      Avalista.Numero = "12";
      Avalista.CEP = "20040-002";
      Avalista.Cidade = "Niterói";
      Avalista.UF = "rj";
    }
  }
}

// A line already there when the header comes: kept, or replaced by the
// layouts whose header starts the remittance over.
void MontaRemessa(TVEZuBoleto& Boleto, TVEZuRemessa Remessa) {
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  const TListadeBoletos& Lista = Boleto.ListadeBoletos;
  Remessa.push_back("linha antiga");
  if (Boleto.LayoutRemessa == c240) {
    Remessa.push_back(Banco.MontaCabecalhoRemessa240(7));
    for (size_t I = 0; I < Lista.Quantidade(); ++I)
      Remessa.push_back(Banco.MontaDetalheRemessa240(Lista.PegaTitulo(I)));
    Remessa.push_back(Banco.MontaRodapeRemessa240(Remessa));
    return;
  }
  Banco.MontaCabecalhoRemessa400(7, Remessa);
  for (size_t I = 0; I < Lista.Quantidade(); ++I)
    Banco.MontaDetalheRemessa400(Lista.PegaTitulo(I), Remessa);
  Banco.MontaRodapeRemessa400(Remessa);
}

TEST(RemessaEmArquivo, MesmosBytesQueAListaDeLinhas) {
  const struct {
    TVEZuTipoCobranca Tipo;
    TVEZuLayoutRemessa Layout;
    const char* Carteira;
    bool RemoveAcentos;
  } Casos[] = {
      {cobBradesco, c400, "9", false},  // message records after each title
      {cobBradesco, c400, "9", true},
      {cobBancoPine, c400, "9", false},       // the header starts over
      {cobBancoABCBrasil, c400, "9", false},  // the trailer reads the last line
      {cobSantander, c400, "101", false},     // the same, made capitals
      {cobItau, c400, "109", false},          // rows written as the file's bytes, accents in capitals
      {cobItau, c400, "109", true},
      {cobCaixaEconomica, c240, "RG", false},
      {cobBancoob, c240, "1", false},
  };
  // Enough titles for the file to take several blocks.
  constexpr int Titulos = 400;
  for (const auto& C : Casos) {
    TVEZuBoleto Boleto;
    PreparaCedente(Boleto, C.Tipo, C.Layout);
    Boleto.Cedente.Convenio = "1234567";
    Boleto.RemoveAcentosArqRemessa = C.RemoveAcentos;
    CriaTitulosRemessaEmArquivo(Boleto, C.Carteira, Titulos);
    SCOPED_TRACE(Boleto.Banco.BancoClass().Nome + (C.Layout == c240 ? " 240" : " 400") +
                 (C.RemoveAcentos ? " sem acentos" : ""));
    const PastaTemporaria Pasta;

    std::vector<std::string> Linhas;
    MontaRemessa(Boleto, Linhas);
    GravaArquivoRemessa(Boleto, Pasta.Arquivo("lista.rem"), Linhas);

    TVEZuArquivoRemessa Arquivo(Boleto, Pasta.Arquivo("fluxo.rem"));
    MontaRemessa(Boleto, Arquivo);
    EXPECT_EQ(Arquivo.Entradas(), Linhas.size());
    Arquivo.Conclui();

    const std::string Esperado = ConteudoRemessaEmArquivo(Pasta.Arquivo("lista.rem"));
    EXPECT_GT(Esperado.size(), 65536u);
    EXPECT_EQ(ConteudoRemessaEmArquivo(Pasta.Arquivo("fluxo.rem")), Esperado);
  }
}

// An entry made capitals as it is written holds the bytes of its capitals
// converted, wherever its characters outside ASCII fall and whatever its
// size: ASCII capitals, or those of the ASCII and Latin-1 letters.
TEST(RemessaEmArquivo, MaiusculasComoAConversaoDaEntrada) {
  const struct {
    const char* Nome;
    void (TVEZuArquivoRemessa::*Acrescenta)(std::string);
    std::string (*Maiusculas)(std::string_view);
  } Casos[] = {
      {"ASCII", &TVEZuArquivoRemessa::AcrescentaMaiusculas,
       [](std::string_view T) { return MaiusculasAscii(std::string(T)); }},
      {"latinas", &TVEZuArquivoRemessa::AcrescentaMaiusculasLatinas,
       [](std::string_view T) { return Utf8::Maiusculas(T); }},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    const PastaTemporaria Pasta;
    const std::string Caminho = Pasta.Arquivo("m.rem");
    std::string Esperado;
    {
      TVEZuArquivoRemessa Arquivo(Caminho, false);
      // Characters the code page lacks, a tag character, bytes that are no
      // UTF-8, letters whose capitals are outside Latin-1 or none.
      const std::string Base = "rua são joão, nº 12 - açaí ~{az}` € 漢 \xF3\xA0\x81\x81 x\xC3y \xFFz \xC2\x80\xC2\x81\xC2\x9F\xC2\xA0 \xC1\xA1 ÿÀ\xC3 µß×÷šœž þ";
      for (size_t Tamanho = 1; Tamanho <= 70; ++Tamanho)
        for (size_t Inicio = 0; Inicio < Base.size(); Inicio += 7) {
          std::string Entrada;
          while (Entrada.size() < Tamanho) Entrada += Base.substr(Inicio);
          // Cut where a character starts.
          size_t Fim = Tamanho;
          while (Fim < Entrada.size() && (static_cast<unsigned char>(Entrada[Fim]) & 0xC0) == 0x80)
            ++Fim;
          Entrada.resize(Fim);
          Esperado += Utf8ParaWindows1252(C.Maiusculas(Entrada)) + "\r\n";
          (Arquivo.*C.Acrescenta)(Entrada);
          EXPECT_EQ(Arquivo.Ultima(), C.Maiusculas(Entrada));
        }
      Arquivo.Conclui();
    }
    EXPECT_EQ(ConteudoRemessaEmArquivo(Caminho), Esperado);
  }
}

// A remittance that fails, in the layout or in the writer, after blocks have
// reached the disk leaves no file; a file already there is never touched.
TEST(RemessaEmArquivo, FalhaNaoDeixaArquivo) {
  const PastaTemporaria Pasta;
  const std::string Caminho = Pasta.Arquivo("r.rem");
  const std::string Linha(400, 'X');
  const auto Preenche = [&](TVEZuArquivoRemessa& Arquivo) {
    for (int I = 0; I < 1000; ++I) Arquivo.Acrescenta(Linha);
    ASSERT_TRUE(std::filesystem::exists(Caminho));
    EXPECT_GT(std::filesystem::file_size(Caminho), 0u);
  };

  EXPECT_THROW(
      {
        TVEZuArquivoRemessa Arquivo(Caminho, false);
        Preenche(Arquivo);
        throw std::runtime_error("leiaute");
      },
      std::runtime_error);
  EXPECT_FALSE(std::filesystem::exists(Caminho));

  EXPECT_EQ(MensagemDe([&] {
              TVEZuArquivoRemessa Arquivo(Caminho, false);
              Preenche(Arquivo);
              Arquivo.Acrescenta("1\r\n");
            }),
            "A linha 1002 da remessa está vazia: o leiaute do banco não montou o registro.");
  EXPECT_FALSE(std::filesystem::exists(Caminho));

  Pasta.Cria("r.rem");
  EXPECT_THROW(TVEZuArquivoRemessa(Caminho, false), EInOutError);
  EXPECT_EQ(ConteudoRemessaEmArquivo(Caminho), "x");
}

}  // namespace
