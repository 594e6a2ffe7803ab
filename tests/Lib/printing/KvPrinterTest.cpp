/*
 * Drives TKvPrinter from the opening of a document to its end and compares the exact bytes that
 * reach a print queue or a text file. A typical test sets the destination, calls IniciaDocumento,
 * sets Pagina, prints by line and column, and calls FinalizaDocumento before reading the result.
 * TFilasTeste supplies the queues: Texto accepts jobs, Cheia fails on writing and Ausente fails on
 * opening. Settings and the cancel flag live in the shared KvAmbiente, so tests write the values
 * they depend on before using them.
 */
#include "Lib/printing/KvPrinter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "Filas.h"
#include "FilaFalsa.h"
#include "Lib/core/KvAmbiente.h"
#include "platform/os/IniFile.h"

namespace {

// Spells the bytes out as "1B 48 " so that a failed comparison shows control codes that would be
// invisible as text.
std::string Hex(const std::string& Bytes) {
  std::string H;
  char B[4];
  for (unsigned char C : Bytes) {
    std::snprintf(B, sizeof B, "%02X ", C);
    H += B;
  }
  return H;
}

// A raw document on the "Texto" queue, page 1, from line 0 column 0.
void DocumentoTexto(TKvPrinter& P) {
  P.Limpa();
  P.NomeImpressora = "Texto";
  ASSERT_TRUE(P.IniciaDocumento("Teste"));
  P.Pagina = 1;
}

TEST(TKvPrinter, BytesDaPaginaDeTexto) {
  TFilasTeste Filas;
  // Each case gives the drivers to select, the calls to make and the bytes expected. Moving left
  // on the same line sends a carriage return and pads again from column 0: after AAA at column 10,
  // BB at column 5 gives \r, five spaces and BB. Switching condensed print on twice sends its code
  // once, so the printer object remembers the state. The cut command goes out only when the
  // document closes, after the text.
  const struct {
    const char* Nome;
    std::vector<int> Drivers;
    std::function<void(TKvPrinter&)> Faz;
    std::string Bytes;
  } Casos[] = {
      {"compactado 1", {1}, [](TKvPrinter& P) { P.LigaCompactado(), P.DesligaCompactado(); }, "\x0F\x12"},
      {"compactado 2 como 1", {2}, [](TKvPrinter& P) { P.LigaCompactado(), P.DesligaCompactado(); }, "\x0F\x12"},
      {"compactado 4", {4}, [](TKvPrinter& P) { P.LigaCompactado(); }, "\x1B(s16.67H"},
      {"compactado 6", {6}, [](TKvPrinter& P) { P.LigaCompactado(); }, "\x1D"},
      {"compactado 5 como 3", {5}, [](TKvPrinter& P) { P.LigaCompactado(); }, "\x1B&k2S"},
      {"7 e 8 mantêm o conjunto", {4, 7, 8, 9}, [](TKvPrinter& P) { P.LigaCompactado(); }, "\x1B(s16.67H"},
      {"compactado duas vezes", {1}, [](TKvPrinter& P) { P.LigaCompactado(), P.LigaCompactado(); }, "\x0F"},
      {"negrito e oito linhas 6", {6},
       [](TKvPrinter& P) { P.LigaNegrito(), P.OitoLinhasPorPolegada(), P.SeisLinhasPorPolegada(); },
       "\x1B\x48\x1B\x38\x1B\x36"},
      {"reinicia 3", {3}, [](TKvPrinter& P) { P.IniciaImpressora(); }, "\x1B&l7C"},
      {"coluna à esquerda volta o carro", {1},
       [](TKvPrinter& P) { P.ImprimeNaPosicao(0, 10, false, "AAA"), P.ImprimeNaPosicao(0, 5, false, "BB"); },
       "          AAA\r     BB"},
      {"linhas abaixo", {1}, [](TKvPrinter& P) { P.ImprimeNaPosicao(2, 1, false, "X"); }, "\r\n\r\n X"},
      {"acentos sem acento", {1}, [](TKvPrinter& P) { P.ImprimeNaPosicao(0, 0, false, "Ação é ótima"); },
       "Acao e otima"},
      {"nova página", {1}, [](TKvPrinter& P) { P.ImprimeNaPosicao(0, 0, false, "A"), P.NovaPagina(); }, "A\f"},
      {"corte ao fechar", {1},
       [](TKvPrinter& P) { P.ComandoCorte = "CHR(27) || \"m\"", P.ImprimeNaPosicao(0, 0, false, "Z"); },
       "Z\x1B\x6D"},
  };
  int Trabalho = 0;
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TKvPrinter P;
    // Drivers are applied in sequence to one printer: after 4, the calls with 7, 8 and 9 must
    // leave the codes of 4 in force. They come before DocumentoTexto, so the choice also has to
    // survive its call to Limpa.
    for (int D : C.Drivers) P.DefineTipoImpressora(D);
    DocumentoTexto(P);
    C.Faz(P);
    std::string Arquivos;
    P.FinalizaDocumento(Arquivos);
    // Jobs are numbered from 1 and the queue is shared by all the cases, so the counter moves on
    // by one for each document.
    EXPECT_EQ(Hex(Filas.Trabalho(++Trabalho)), Hex(C.Bytes));
    EXPECT_TRUE(Arquivos.empty());
  }
}

TEST(TKvPrinter, ImpressoraPadraoDasConfiguracoes) {
  TFilasTeste Filas;
  // The second form is a Windows device string. Only the name before the first comma counts,
  // without its leading spaces, so both cases must reach the queue Texto.
  const char* Casos[] = {"Texto", "  Texto,winspool,Ne00:"};
  int Trabalho = 0;
  for (const char* Padrao : Casos) {
    SCOPED_TRACE(Padrao);
    // NomeImpressora is left unset below, which makes IniciaDocumento fall back on this setting.
    TIniFile(KvAmbiente().CaminhoArquivoIni()).WriteString("Impressoras", "Padrao", Padrao);
    TKvPrinter P;
    ASSERT_TRUE(P.IniciaDocumento("Teste"));
    P.Pagina = 1;
    P.ImprimeNaPosicao(0, 0, false, "Padrao");
    std::string Arquivos;
    P.FinalizaDocumento(Arquivos);
    EXPECT_EQ(Filas.Trabalho(++Trabalho), "Padrao");
  }
}

TEST(TKvPrinter, ListaAsFilasEAsImpressorasDoCups) {
  TFilasTeste Filas;
  // The value holds the device and the driver separated by a bar: here Local becomes /dev/null and
  // Driver becomes Zebra EPL2.
  TIniFile(KvAmbiente().CaminhoArquivoIni()).WriteString("FilasImpressao", "Etiquetas", "/dev/null|Zebra EPL2");
  TFilaFalsa Cups;
  UsaServidor(Cups.Porta());
  TKvPrinter P;
  ASSERT_EQ(P.Impressoras().size(), 4u);
  TIniFile(KvAmbiente().CaminhoArquivoIni()).WriteString("FilasImpressao", "Nova", Filas / "fila");
  EXPECT_EQ(P.Impressoras().size(), 4u);  // listed once
  // The list is built once and kept, so the queue Nova, added to the settings after the first
  // call, appears only after this rebuild.
  P.RecriaImpressoras();
  std::vector<std::string> Nomes, Drivers;
  for (const auto& I : P.Impressoras()) Nomes.push_back(I.Nome), Drivers.push_back(I.Driver);
  EXPECT_EQ(Nomes, (std::vector<std::string>{"Texto", "Cheia", "Ausente", "Etiquetas", "Nova"}));
  EXPECT_EQ(Drivers[3], "Zebra EPL2");
  EXPECT_EQ(P.Impressoras()[3].Local, "/dev/null");
}

TEST(TKvPrinter, LinhaAcimaTerminaAPagina) {
  TFilasTeste Filas;
  TKvPrinter P;
  int Recuos = 0, Avancos = 0;
  // Runs for each line step, with Retrocedendo telling the direction. When the target lies above
  // the current line, the handler starts a new page itself and sets Para to stop the stepping
  // back.
  P.OnAvancaLinha = [&](bool& Para) {
    if (!P.Retrocedendo) return void(++Avancos);
    ++Recuos;
    Para = true;
    P.NovaPagina();
  };
  DocumentoTexto(P);
  P.ImprimeNaPosicao(3, 0, false, "A");
  P.ImprimeNaPosicao(1, 2, false, "B");
  std::string Arquivos;
  P.FinalizaDocumento(Arquivos);
  EXPECT_EQ(Recuos, 1);
  EXPECT_EQ(Avancos, 3 + 1);
  EXPECT_EQ(P.PaginaAtual(), 2);
  EXPECT_EQ(P.LinhaAtual(), 1);
  // Three line breaks and A, the form feed, then one line break, two spaces for column 2, and B.
  EXPECT_EQ(Hex(Filas.Trabalho()), Hex("\r\n\r\n\r\nA\f\r\n  B"));
  EXPECT_FALSE(P.Iniciado);
  EXPECT_FALSE(P.PaginaPendente);
}

TEST(TKvPrinter, FimDePaginaSemEfeito) {
  TFilasTeste Filas;
  const struct {
    const char* Nome;
    std::uint8_t Modo;
    bool Exportacao;
  } Casos[] = {{"modo 7", 7, false}, {"exportação", 0, true}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TKvPrinter P;
    P.Modo = C.Modo;
    P.Exportacao = C.Exportacao;
    P.Pagina = 3;
    P.AtribuiPosicao(7, 4);
    EXPECT_TRUE(P.NovaPagina());
    EXPECT_EQ(P.PaginaAtual(), 3);
    EXPECT_EQ(P.LinhaAtual(), 7);
    EXPECT_EQ(P.ColunaAtual(), 4);
    EXPECT_FALSE(P.PaginaPendente);
  }
}

TEST(TKvPrinter, DestinoPeloMotorOuTexto) {
  // Motor tells whether the report engine draws the output; otherwise it is sent as plain text.
  // Landscape normally calls for the engine, but a .TXT file stays plain text even then, and the
  // extension counts in upper case too. A printer with SemRetornoCarro set also goes to the
  // engine.
  const struct {
    const char* Nome;
    bool Paisagem, ParaArquivo, Visualizar, ParaEmail, SemRetornoCarro;
    const char* Arquivo;
    bool Motor;
  } Casos[] = {
      {"visualização em retrato", false, false, true, false, false, "r.ndr", false},
      {"visualização em paisagem", true, false, true, false, false, "r.ndr", true},
      {"impressora de texto", false, false, false, false, false, "", false},
      {"impressora sem driver", false, false, false, false, true, "", true},
      {"paisagem na impressora", true, false, false, false, false, "", true},
      {"arquivo .TXT", false, true, false, false, false, "r.TXT", false},
      {"arquivo .TXT em paisagem", true, true, false, false, false, "r.TXT", false},
      {"arquivo pdf", false, true, false, false, false, "r.pdf", true},
      {"e-mail jpg", false, false, false, true, false, "r.jpg", true},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TKvPrinter P;
    P.Paisagem = C.Paisagem, P.ParaArquivo = C.ParaArquivo, P.Visualizar = C.Visualizar;
    P.ParaEmail = C.ParaEmail, P.SemRetornoCarro = C.SemRetornoCarro, P.ArquivoSaida = C.Arquivo;
    // The choice depends on the settings alone, so no document has to be started.
    EXPECT_EQ(P.UsaMotorRelatorio(), C.Motor);
  }
}

TEST(TKvPrinter, Modo6TerminaComoModo0) {
  TFilasTeste Filas;
  TKvPrinter P;
  P.ParaArquivo = true;
  P.ArquivoSaida = Filas / "Rel.txt";
  ASSERT_TRUE(P.IniciaDocumento("Teste"));
  P.Pagina = 1;
  P.ImprimeNaPosicao(0, 2, false, "Fim");
  // The mode changes only after the text is printed, so just the closing runs in mode 6. It must
  // still write the text out and leave Arquivos empty.
  P.Modo = 6;
  std::string Arquivos;
  P.FinalizaDocumento(Arquivos);
  EXPECT_EQ(LeArquivo(P.ArquivoSaida), "  Fim");
  EXPECT_TRUE(Arquivos.empty());
}

TEST(TKvPrinter, ArquivoTextoEmBlocosDe4096) {
  TFilasTeste Filas;
  // Text is held back until a block of 4096 is full. With 5000 characters, 4096 are in the file
  // before the end and the other 904 arrive with FinalizaDocumento; with 4095, nothing is written
  // until then.
  const struct {
    size_t Caracteres;
    size_t AntesDoFim;
  } Casos[] = {{4095, 0}, {4096, 4096}, {5000, 4096}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caracteres);
    TKvPrinter P;
    P.ParaArquivo = true;
    P.ArquivoSaida = Filas / "Rel.TXT";
    ASSERT_TRUE(P.IniciaDocumento("Teste"));
    P.Pagina = 1;
    // "ç" is one character and one byte in the file.
    ASSERT_TRUE(P.Envia(std::string(C.Caracteres - 1, 'x') + "ç", false));
    // The count is of converted characters: 4095 of them take 4096 bytes in UTF-8, because ç takes
    // two, and yet no block may be written.
    EXPECT_EQ(LeArquivo(P.ArquivoSaida).size(), C.AntesDoFim);
    std::string Arquivos;
    P.FinalizaDocumento(Arquivos);
    const std::string Final = LeArquivo(P.ArquivoSaida);
    EXPECT_EQ(Final.size(), C.Caracteres);
    // E7 is ç in the single-byte Windows and Latin-1 sets, and it must be the last byte of the
    // file.
    EXPECT_EQ(Final.find("\xE7"), C.Caracteres - 1);
  }
}

TEST(TKvPrinter, IntervaloDePaginas) {
  TFilasTeste Filas;
  TKvPrinter P;
  DocumentoTexto(P);
  P.PrimeiraPagina = 3;
  P.UltimaPagina = 4;
  // The flag belongs to the shared environment, so it is cleared here in case an earlier test left
  // it set.
  KvAmbiente().ImpressaoCancelada = false;
  for (int Pagina = 1; Pagina <= 5; ++Pagina) {
    SCOPED_TRACE(Pagina);
    // Checked at the start of each page: the flag has to stay false through page 4, the last one
    // wanted, and rises only while page 5 is handled.
    EXPECT_EQ(KvAmbiente().ImpressaoCancelada, false);
    P.ImprimeNaPosicao(1, 0, false, "P" + std::to_string(Pagina));
    P.NovaPagina();
  }
  EXPECT_TRUE(KvAmbiente().ImpressaoCancelada);
  std::string Arquivos;
  P.FinalizaDocumento(Arquivos);
  // Pages 1, 2 and 5 leave no trace, not even their line breaks or form feeds.
  EXPECT_EQ(Hex(Filas.Trabalho()), Hex("\r\nP3\f\r\nP4\f"));
}

TEST(TKvPrinter, FalhasDoDocumento) {
  TFilasTeste Filas;
  const std::string Causas =
      ".\rPossiveis causas:\r1-Sistema de segurança que bloqueie seu acesso(NIS)\r2-Problema no cabo de rede\r"
      "3-Computador destino desligado\r4-Definição da impressora no sistema com problemas.";
  {
    SCOPED_TRACE("fila que não abre");
    TKvPrinter P;
    P.NomeImpressora = "Ausente";
    try {
      // A queue that cannot be opened fails right here with an exception, unlike the missing file
      // name below, which only makes the call answer false.
      P.IniciaDocumento("Teste");
      ADD_FAILURE() << "sem erro";
    } catch (const EKvImpressao& E) {
      EXPECT_EQ(std::string(E.what()), "Documento não pode ser aberto" + Causas);
    }
    EXPECT_FALSE(P.Iniciado);
  }
  {
    SCOPED_TRACE("escrita incompleta");
    TKvPrinter P;
    P.NomeImpressora = "Cheia";
    ASSERT_TRUE(P.IniciaDocumento("Teste"));
    P.Pagina = 1;
    try {
      // Cheia opens normally, so the failure shows up at the first write and not at
      // IniciaDocumento.
      P.ImprimeNaPosicao(0, 0, false, "Texto");
      ADD_FAILURE() << "sem erro";
    } catch (const EKvImpressao& E) {
      EXPECT_EQ(std::string(E.what()), "Erro na geração do Documento.");
    }
    std::string Arquivos;
    // Closing after a failed write must not throw, and it has to reset both flags so that the
    // printer does not look busy.
    P.FinalizaDocumento(Arquivos);
    EXPECT_FALSE(P.Iniciado);
    EXPECT_FALSE(P.PaginaPendente);
  }
  {
    SCOPED_TRACE("arquivo sem nome");
    TKvPrinter P;
    P.ParaArquivo = true;
    bool Perguntou = false;
    // Assigns and returns true: the question is accepted, but ArquivoSaida stays empty, so the
    // start must still be refused.
    P.OnPedeArquivo = [&] { return Perguntou = true; };
    EXPECT_FALSE(P.IniciaDocumento("Teste"));
    EXPECT_TRUE(Perguntou);
    EXPECT_FALSE(P.Iniciado);
  }
}

}  // namespace
