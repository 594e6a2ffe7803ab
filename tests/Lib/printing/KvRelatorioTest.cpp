/*
 * Runs whole reports through TKvRelatorio::Imprime with scripted dialogs and compares the text,
 * PDF or e-mail they give. TAmbienteRelatorio takes the answers to the set-up, save and question
 * windows in advance, so they have to be given before Imprime, or within the body for a window
 * that it opens itself. The body, footer and event handlers are callbacks that print through the
 * shared printer of ObtemImpressora. After a run the tests also check that the shared state is
 * back at rest: printer mode, cancel flag and cancel window.
 */
#include "Lib/printing/KvRelatorio.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/printing/KvPrinter.h"
#include "Lib/printing/LibCancelaImpressao.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Lib/printing/LibSalvaArquivo.h"
#include "Relatorios.h"
#include "platform/base/DataHora.h"
#include "platform/os/IniFile.h"

namespace {

const std::string Inicio = "\x1B\x40\x1B\x40\x0F";  // the reset of the run and of the copy, compressed on

std::string Repete(const std::string& Texto, int Vezes) {
  // A count of zero or less gives an empty text.
  std::string R;
  while (Vezes-- > 0) R += Texto;
  return R;
}

std::string SemHora(const std::string& Texto) {
  // The time comes from the clock, so it is masked before comparing. Only the narrow header's
  // "Hr:" matches; the wide header writes "Hora: ".
  return std::regex_replace(Texto, std::regex("Hr:[0-9]{2}:[0-9]{2}"), "Hr:hh:mm");
}

// The standard header of width 79, on 15/03/2026.
std::vector<std::string> Cabecalho79(int Pagina) {
  char Pg[8];
  std::snprintf(Pg, sizeof Pg, "%04d", Pagina);
  const std::string Sistema = "[ Kovra Empresarial v.1.0.0 - Kovra System ]";
  // Each ruled line adds up to 79: 25 dashes, 29 characters of company and 25 dashes; 51 blanks
  // and 28 characters of date, time and page; the last is filled with dashes on the left. The
  // title is not padded.
  return {std::string(25, '-') + "[ 0001 - EMPRESA TESTE LTDA ]" + std::string(25, '-'),
          std::string(51, ' ') + "Dt:15/03/26 Hr:hh:mm Pg:" + Pg, "Relatorio de Teste",
          std::string(79 - Sistema.size(), '-') + Sistema};
}

// A text report to a file, answered in the set-up dialog (Faz, then
// "Ar&quivo") and the save dialog.
void ParaArquivoTexto(TAmbienteRelatorio& Amb, const std::string& Arquivo,
                      std::function<void(TLibConfigImpressao&)> Faz = {}) {
  // Faz is captured by value because the dialog opens later, inside Imprime, when this function
  // has returned.
  Amb.Configura([Faz](TLibConfigImpressao& C) {
    // An empty std::function throws when called, so the default must be skipped.
    if (Faz) Faz(C);
    // Clicked after Faz, so the case's own choices are made before the output goes to a file.
    TDriverSemJanela::Clica(*C.CKArquivo);
  });
  Amb.SalvaComo(Arquivo);
}

void ParaSaida(TAmbienteRelatorio& Amb, std::function<void(TLibConfigImpressao&)> Faz = {}) {
  // The fixed name is the one that the table of Execucoes reads back.
  ParaArquivoTexto(Amb, Amb.Filas / "Saida.txt", std::move(Faz));
}

void Prepara79(TKvRelatorio& Rel) {
  Rel.NomeFilaImpressao = "Teste";
  Rel.TituloCabecalho = "Relatorio de Teste";
  Rel.Relatorio132Colunas = false;
  // A fixed date keeps the header's text the same on any day.
  Rel.Data = EncodeDate(2026, 3, 15);
}

TEST(TKvRelatorio, CemECinquentaLinhasComCabecalhoERodape) {
  TAmbienteRelatorio Amb;
  const std::string Arquivo = Amb.Filas / "Rel150.txt";
  ParaArquivoTexto(Amb, Arquivo);
  TKvRelatorio Rel(nullptr);
  Prepara79(Rel);
  Rel.LinhasResevarRodape = 2;
  TKvPrinter& P = ObtemImpressora();
  Rel.RotinaImpressao = [&P] {
    // The line is asked for anew at each step. After a page break the current line is the header's
    // last, so the text continues right below it.
    for (int I = 1; I <= 150; ++I)
      P.ImprimeNaPosicao(static_cast<std::uint16_t>(P.LinhaAtual() + 1), 0, false, "Linha " + std::to_string(I));
  };
  Rel.RodapeUsuario = [&P] {
    P.ImprimeNaPosicao(static_cast<std::uint16_t>(P.LinhaAtual() + 1), 0, true,
                       "Rodape " + std::to_string(P.PaginaAtual()));
  };
  ASSERT_TRUE(Rel.Imprime());

  // Lines 4 to 61 take the body: at line 61, 61 + 1 + 2 reaches the footer line 64.
  std::string Esperado = Inicio;
  // Builds the expected pages from 58 body lines each: 1 to 58, 59 to 116 and the remaining 34.
  // The footer follows the last body line directly, also on the short third page, and each page
  // ends in a form feed.
  int Linha = 1;
  for (int Pagina = 1; Pagina <= 3; ++Pagina) {
    std::vector<std::string> Linhas = Cabecalho79(Pagina);
    for (int I = 0; I < 58 && Linha <= 150; ++I) Linhas.push_back("Linha " + std::to_string(Linha++));
    Linhas.push_back("Rodape " + std::to_string(Pagina));
    Esperado += Junta(Linhas) + "\f";
  }
  EXPECT_EQ(SemHora(LeArquivo(Arquivo)), Esperado);
  // The mode and the company text of the header last for one run only and are reset at its end.
  EXPECT_EQ(P.Modo, 0);
  EXPECT_TRUE(Rel.TextoCabecalhoEmpresa.empty());
  ASSERT_FALSE(Amb.Driver.Mostrados().empty());
  EXPECT_EQ(Amb.Driver.Mostrados().back().Classe, "TFViewTexto");
}

TEST(TKvRelatorio, LinhaAcimaTerminaAPaginaEImprimeSobOCabecalho) {
  TAmbienteRelatorio Amb;
  const std::string Arquivo = Amb.Filas / "Acima.txt";
  ParaArquivoTexto(Amb, Arquivo);
  TKvRelatorio Rel(nullptr);
  Prepara79(Rel);
  TKvPrinter& P = ObtemImpressora();
  Rel.RotinaImpressao = [&P] {
    P.ImprimeNaPosicao(20, 0, false, "Vinte");
    P.ImprimeNaPosicao(8, 0, false, "Oito");
  };
  Rel.RodapeUsuario = [&P] { P.ImprimeNaPosicao(static_cast<std::uint16_t>(P.LinhaAtual() + 1), 0, true, "Fim"); };
  ASSERT_TRUE(Rel.Imprime());

  std::vector<std::string> Pagina1 = Cabecalho79(1);
  Pagina1.resize(20);
  Pagina1.push_back("Vinte");
  Pagina1.push_back("Fim");
  std::vector<std::string> Pagina2 = Cabecalho79(2);
  Pagina2.resize(8);
  Pagina2.push_back("Oito");
  Pagina2.push_back("Fim");
  EXPECT_EQ(SemHora(LeArquivo(Arquivo)), Inicio + Junta(Pagina1) + "\f" + Junta(Pagina2) + "\f");
}

TEST(TKvRelatorio, PaisagemLargaTemCabecalhoDe191E50Linhas) {
  TAmbienteRelatorio Amb;
  const std::string Arquivo = Amb.Filas / "Largo.txt";
  ParaArquivoTexto(Amb, Arquivo);
  TKvRelatorio Rel(nullptr);
  Prepara79(Rel);
  Rel.Relatorio132Colunas = true;
  Rel.Paisagem = true;
  TKvPrinter& P = ObtemImpressora();
  Rel.RotinaImpressao = [&P] {
    for (int I = 1; I <= 100; ++I) P.ImprimeNaPosicao(static_cast<std::uint16_t>(P.LinhaAtual() + 1), 0, false, "L");
  };
  ASSERT_TRUE(Rel.Imprime());

  std::vector<std::string> Paginas;
  // The opening printer commands are cut off so that the first page starts with its header.
  const std::string Texto = LeArquivo(Arquivo).substr(Inicio.size());
  // Cuts the text at each form feed; anything after the last one would be left out.
  for (size_t De = 0, Ate; (Ate = Texto.find('\f', De)) != std::string::npos; De = Ate + 1)
    Paginas.push_back(Texto.substr(De, Ate - De));
  ASSERT_EQ(Paginas.size(), 3u);
  // The third page is only partly filled, so just the first two are counted. Fifty lines have 49
  // line ends, because the last is followed by the form feed.
  for (size_t I = 0; I < 2; ++I) {
    SCOPED_TRACE(I);
    EXPECT_EQ(std::count(Paginas[I].begin(), Paginas[I].end(), '\n'), 49);  // lines 0 to 49
  }
  const std::string Primeira = Paginas[0].substr(0, Paginas[0].find("\r\n"));
  EXPECT_EQ(Primeira.size(), 191u);
  // The second line starts at 193, after 191 characters and the two of the line end.
  const std::string Segunda = Paginas[0].substr(193, Paginas[0].find("\r\n", 193) - 193);
  EXPECT_EQ(Segunda.find("Data: 15/03/26"), 146u);
  EXPECT_EQ(Segunda.find("Hora: "), 164u);
  // Twelve characters from column 179 end at 191, flush with the right edge. For the time only the
  // column is checked, as its value varies.
  EXPECT_EQ(Segunda.substr(179), "Pagina: 0001");
}

TEST(TKvRelatorio, Execucoes) {
  // One run of the table: Monta prepares the report and the dialogs, Resposta is what Imprime must
  // return, and the rest is what the run must leave behind.
  struct TCaso {
    const char* Nome;
    std::function<void(TAmbienteRelatorio&, TKvRelatorio&, std::vector<std::string>&)> Monta;
    bool Resposta;
    std::vector<std::string> Registro;  // what the body saw
    std::string Saida;                  // the text file written
    std::vector<std::string> Mensagens;
  };
  const std::string Linhas5 = Junta({"Linha 0", "Linha 1", "Linha 2", "Linha 3", "Linha 4"});
  const TCaso Casos[] = {
      {"três cópias recomeçam as páginas",
       [](TAmbienteRelatorio& Amb, TKvRelatorio& Rel, std::vector<std::string>& Registro) {
         ParaSaida(Amb);
         Rel.Copias = 3;
         // Every copy must begin again at page 5. The file shows the reset and the compressed
         // command once more for the second and third copies, but a single form feed at the end.
         Rel.NumeroPrimeiraPagina = 5;
         Rel.RotinaImpressao = [&Rel, &Registro] {
           // The cancel window exists only during the run, so its copy counter has to be read from
           // inside the body.
           Registro.push_back(Rel.CancelaImpressao()->LbCopia->Caption() + " p" +
                              std::to_string(ObtemImpressora().PaginaAtual()));
         };
       },
       true,
       {"1/3 p5", "2/3 p5", "3/3 p5"},
       Inicio + "\x1B\x40\x0F" + "\x1B\x40\x0F" + "\f",
       {}},
      {"tudo vai de 1 a 99999",
       [](TAmbienteRelatorio& Amb, TKvRelatorio& Rel, std::vector<std::string>& Registro) {
         // Without compression the output lacks the final command byte of Inicio.
         ParaSaida(Amb, [](TLibConfigImpressao& C) { TDriverSemJanela::Clica(*C.RBCompactaNao); });
         Rel.RotinaImpressao = [&Registro] {
           Registro.push_back(std::to_string(ObtemImpressora().PrimeiraPagina) + "-" +
                              std::to_string(ObtemImpressora().UltimaPagina));
         };
       },
       true,
       {"1-99999"},
       "\x1B\x40\x1B\x40\f",
       {}},
      {"páginas 3 a 4",
       [](TAmbienteRelatorio& Amb, TKvRelatorio& Rel, std::vector<std::string>& Registro) {
         ParaSaida(Amb, [](TLibConfigImpressao& C) {
           // Chooses the page range before filling in its two limits.
           TDriverSemJanela::Clica(*C.RBPaginas);
           C.EDPaginaInicial->AtribuiAsInteger(3);
           C.EDPaginaFinal->AtribuiAsInteger(4);
         });
         Rel.RotinaImpressao = [&Registro] {
           TKvPrinter& P = ObtemImpressora();
           for (int Pagina = 1; Pagina <= 6; ++Pagina) {
             // Pages outside the range are counted but not written. Pages 1, 2 and 5 still return
             // true, and only page 6 gives false and ends the loop, so five pages are registered
             // while the file holds 3 and 4.
             if (!P.ImprimeNaPosicao(0, 0, false, "Pagina " + std::to_string(Pagina))) break;
             Registro.push_back(std::to_string(Pagina));
             P.NovaPagina();
           }
         };
       },
       true,
       {"1", "2", "3", "4", "5"},
       Inicio + "Pagina 3\fPagina 4\f",
       {}},
      {"OnBeforeReset interrompe",
       [](TAmbienteRelatorio& Amb, TKvRelatorio& Rel, std::vector<std::string>& Registro) {
         ParaSaida(Amb);
         // Stopping here skips the body and leaves an empty file, yet Imprime still returns true.
         Rel.OnBeforeReset = [](bool& lInterrompe) { lInterrompe = true; };
         Rel.RotinaImpressao = [&Registro] { Registro.push_back("corpo"); };
       },
       true,
       {},
       "",
       {}},
      {"sem rotina de impressão",
       [](TAmbienteRelatorio&, TKvRelatorio& Rel, std::vector<std::string>&) { Rel.RotinaImpressao = nullptr; },
       false,
       {},
       "",
       {"Rotina de Impressão não especificada."}},
      {"sem impressoras vai para a visualização",
       [](TAmbienteRelatorio&, TKvRelatorio& Rel, std::vector<std::string>& Registro) {
         // With no printer to be found, the run turns to the preview instead of failing.
         KvAmbiente().ArquivoIni = "SemFilas.ini";
         Rel.RotinaImpressao = [&Registro] {
           Registro.push_back(ObtemImpressora().Previa ? "corpo na visualização" : "corpo na impressora");
         };
       },
       true,
       {"corpo na visualização"},
       "",
       {}},
      {"sem impressoras, comandos de impressora",
       [](TAmbienteRelatorio&, TKvRelatorio& Rel, std::vector<std::string>& Registro) {
         KvAmbiente().ArquivoIni = "SemFilas.ini";
         // Raw printing has no preview to fall back on: the same lack of printers ends in a
         // message, a false result and no call of the body.
         Rel.ImpressaoBruta = true;
         Rel.RotinaImpressao = [&Registro] { Registro.push_back("corpo"); };
       },
       false,
       {},
       "",
       {"Não há impressoras instaladas neste computador...\r\nImpressão não pode ser realizada."}},
      {"cancelada na janela",
       [](TAmbienteRelatorio& Amb, TKvRelatorio& Rel, std::vector<std::string>& Registro) {
         ParaSaida(Amb);
         Rel.RotinaImpressao = [&Amb, &Rel, &Registro] {
           TKvPrinter& P = ObtemImpressora();
           for (int I = 0; I < 20; ++I) {
             if (I == 5) {
               // The answer must be waiting before the click, which asks for confirmation at once.
               Amb.Roteiro.Responde("Sim");
               TDriverSemJanela::Clica(*Rel.CancelaImpressao()->BtnCancela);
             }
             if (P.ImprimeNaPosicao(static_cast<std::uint16_t>(I), 0, false, "Linha " + std::to_string(I)))
               Registro.push_back(std::to_string(I));
           }
         };
       },
       // The line ends still go out; the texts do not.
       true,
       {"0", "1", "2", "3", "4"},
       Inicio + Linhas5 + Repete("\r\n", 15),
       {"Confirma cancelamento da impressão ?"}},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TAmbienteRelatorio Amb;
    TKvRelatorio Rel(nullptr);
    // Without the standard header the file holds just the commands and what the body printed.
    Rel.CabecalhoPadrao = false;
    std::vector<std::string> Registro;
    C.Monta(Amb, Rel, Registro);
    EXPECT_EQ(Rel.Imprime(), C.Resposta);
    EXPECT_EQ(Registro, C.Registro);
    // Cases that do not direct the run to this file expect an empty text here.
    EXPECT_EQ(LeArquivo(Amb.Filas / "Saida.txt"), C.Saida);
    EXPECT_EQ(Amb.Mensagens(), C.Mensagens);
    // Must hold for the cancelled case as well, or the next report would start out cancelled.
    EXPECT_FALSE(KvAmbiente().ImpressaoCancelada);
    EXPECT_EQ(Rel.CancelaImpressao(), nullptr);
  }
}

TEST(TKvRelatorio, ExportacaoSemCabecalhoSemEjetarUmaCopia) {
  TAmbienteRelatorio Amb;
  const std::string Arquivo = Amb.Filas / "Exportado.txt";
  Amb.SalvaComo(Arquivo);
  // Answers the question whether to view the exported file, so no viewer opens.
  Amb.Roteiro.Responde("Não");
  TKvRelatorio Rel(nullptr);
  Rel.Exportacao = true;
  // An export ignores the copies: the body must run once, not three times.
  Rel.Copias = 3;
  int Corpos = 0;
  Rel.RotinaImpressao = [&Corpos] {
    TKvPrinter& P = ObtemImpressora();
    ++Corpos;
    P.ImprimeNaPosicao(0, 0, false, "A");
    P.NovaPagina();
    P.ImprimeNaPosicao(1, 0, false, "B");
  };
  ASSERT_TRUE(Rel.Imprime());
  EXPECT_EQ(Corpos, 1);
  EXPECT_EQ(LeArquivo(Arquivo), "A\r\nB");
  EXPECT_EQ(Amb.Mensagens(), std::vector<std::string>{"Visualizar Arquivo Exportado ?"});
  ASSERT_EQ(Amb.Driver.Mostrados().size(), 1u);  // the save dialog only
  EXPECT_EQ(Amb.Driver.Mostrados()[0].Caption, "Imprimir no arquivo:");
}

TEST(TKvRelatorio, InterrompidoAntesDoResetFechaEMostraODocumentoVazio) {
  TAmbienteRelatorio Amb;
  const std::string Arquivo = Amb.Filas / "Vazio.txt";
  ParaArquivoTexto(Amb, Arquivo);
  TKvRelatorio Rel(nullptr);
  Rel.OnBeforeReset = [](bool& lInterrompe) { lInterrompe = true; };
  Rel.RotinaImpressao = [] { ADD_FAILURE() << "corpo"; };
  ASSERT_TRUE(Rel.Imprime());
  // Checked apart from the contents, since an empty text alone would not prove that the file was
  // created.
  ASSERT_TRUE(std::filesystem::exists(Arquivo));
  EXPECT_EQ(LeArquivo(Arquivo), "");
  EXPECT_EQ(Amb.Driver.Mostrados().back().Classe, "TFViewTexto");
}

TEST(TKvRelatorio, ExcecaoDoCorpoEncerraAExecucao) {
  TAmbienteRelatorio Amb;
  ParaSaida(Amb);
  TKvRelatorio Rel(nullptr);
  Rel.TextoCabecalhoEmpresa = "Filial";
  Rel.RotinaImpressao = [] {
    // Upsets the shared state on purpose before throwing, so the checks below show that Imprime
    // restores it even when the exception passes through to the caller.
    ObtemImpressora().Modo = 6;
    KvAmbiente().ImpressaoCancelada = true;
    throw std::runtime_error("Falha do corpo");
  };
  EXPECT_THROW(Rel.Imprime(), std::runtime_error);
  EXPECT_EQ(ObtemImpressora().Modo, 0);
  EXPECT_FALSE(KvAmbiente().ImpressaoCancelada);
  EXPECT_EQ(Rel.CancelaImpressao(), nullptr);
  EXPECT_TRUE(Rel.TextoCabecalhoEmpresa.empty());
  // The document must be closed too, or the shared printer would still count as started in the
  // next run.
  EXPECT_FALSE(ObtemImpressora().Iniciado);
}

TEST(TKvRelatorio, ArquivoExistentePerguntaESeCanceladoTerminaComFalso) {
  TAmbienteRelatorio Amb;
  const std::string Arquivo = Amb.Filas / "Existe.txt";
  // The temporary stream closes at the end of this statement, so the old contents are on disk
  // before the report starts.
  std::ofstream(Arquivo) << "antigo";
  ParaArquivoTexto(Amb, Arquivo);
  // Refusing to overwrite brings the save dialog back, and the handler below cancels that second
  // one. Three windows are shown in all: the set-up and the save dialog twice.
  Amb.Roteiro.Responde("Não");
  Amb.Driver.QuandoAbrir([](TCustomForm& Form) {
    // The cast to a reference throws if another kind of window opens at this point.
    TDriverSemJanela::Clica(*dynamic_cast<TLibSalvaArquivo&>(Form).BtnCancelar);
  });
  TKvRelatorio Rel(nullptr);
  Rel.RotinaImpressao = [] { ADD_FAILURE() << "corpo"; };
  EXPECT_FALSE(Rel.Imprime());
  EXPECT_EQ(Amb.Mensagens(), std::vector<std::string>{"Sobrepõe arquivo já existe com este nome ?"});
  ASSERT_EQ(Amb.Driver.Mostrados().size(), 3u);
  EXPECT_EQ(Amb.Driver.Mostrados()[1].Caption, "Imprimir no arquivo:");
  EXPECT_EQ(Amb.Driver.Mostrados()[2].Caption, "Imprimir no arquivo:");
  // Refusal and cancellation must leave the existing file untouched.
  EXPECT_EQ(LeArquivo(Arquivo), "antigo");
  EXPECT_EQ(ObtemImpressora().Modo, 0);
}

// Holds the last e-mail handed to the sender and the number of sends. Silencioso starts as true,
// so finding it false shows that the sender received false.
struct TEmailEnviado {
  std::string Para, Copia, CopiaOculta, Anexos, Corpo, Assunto;
  bool Silencioso = true;
  int Vezes = 0;
};

TEnviaEmail Registra(TEmailEnviado& E) {
  // Keeps a reference to E, so the sender must be uninstalled before E goes out of scope; both
  // tests using it do so right after Imprime.
  return [&E](const std::string& Para, const std::string& Copia, const std::string& CopiaOculta, bool Silencioso,
              const std::string& Anexos, const std::string& Corpo, const std::string& Assunto) {
    // The values follow the order of the struct's fields, not that of the parameters. The new
    // record is complete before it is assigned, so the count is taken from the old one: 0 becomes
    // 1.
    E = {Para, Copia, CopiaOculta, Anexos, Corpo, Assunto, Silencioso, E.Vezes + 1};
  };
}

TEST(TKvRelatorio, SomenteEmailGeraPdfNaPastaPrivadaSemDialogo) {
  TAmbienteRelatorio Amb;
  TEmailEnviado Email;
  InstalaEnviaEmail(Registra(Email));
  TKvRelatorio Rel(nullptr);
  // Skips the set-up and save dialogs: the PDF is named after NomeFilaImpressao and put in the
  // user's temporary folder.
  Rel.SomenteEmail = true;
  Rel.NomeFilaImpressao = "Relatorio Mensal";
  Rel.CorpoEmail = "Segue o relatório.";
  Rel.OutrosAnexosEmail = "/srv/a.txt;/srv/b.txt";
  Rel.OnInputEmail = [](std::string& Para, std::string& Copia, std::string& Oculta) {
    Para = "a@exemplo.com.br", Copia = "b@exemplo.com.br", Oculta = "c@exemplo.com.br";
  };
  Rel.RotinaImpressao = [] { ObtemImpressora().ImprimeNaPosicao(5, 0, false, "Total"); };
  ASSERT_TRUE(Rel.Imprime());
  // Removes the sender, which refers to the local Email.
  InstalaEnviaEmail({});

  const std::string Pdf = PastaTemporariaUsuario() + "Relatorio Mensal.pdf";
  EXPECT_EQ(LeArquivo(Pdf).substr(0, 5), "%PDF-");
  struct stat Info {};
  ASSERT_EQ(stat(PastaTemporariaUsuario().c_str(), &Info), 0);
  // Only the owner may read, write or enter the folder; the mask drops the file type bits.
  EXPECT_EQ(Info.st_mode & 0777, 0700u);
  EXPECT_TRUE(Amb.Driver.Mostrados().empty());
  EXPECT_EQ(Email.Vezes, 1);
  EXPECT_EQ(Email.Para, "a@exemplo.com.br");
  EXPECT_EQ(Email.Copia, "b@exemplo.com.br");
  EXPECT_EQ(Email.CopiaOculta, "c@exemplo.com.br");
  EXPECT_FALSE(Email.Silencioso);
  // The report comes first, then the other attachments, whose semicolons have become line ends.
  EXPECT_EQ(Email.Anexos, Pdf + "\r\n/srv/a.txt\r\n/srv/b.txt");
  EXPECT_EQ(Email.Corpo, "Segue o relatório.");
  // No subject was set, so the report's name takes its place.
  EXPECT_EQ(Email.Assunto, "Relatorio Mensal");
}

// The file's extension: the station's type for a graphical e-mail, a PDF
// when that type is text or empty.
TEST(TKvRelatorio, ExtensaoDoArquivo) {
  // Only mode 1 with e-mail follows the station's type, given back in lower case: "NDR" becomes
  // "ndr". Without e-mail the same type gives "pdf", as it does in mode 7; mode 0 gives "txt"
  // unless it is for e-mail.
  const struct {
    int Modo;
    bool ParaEmail;
    const char* Tipo;
    const char* Extensao;
  } Casos[] = {{0, false, "", "txt"},   {0, true, "NDR", "pdf"},  {1, true, "", "pdf"},
               {1, true, "TXT", "pdf"}, {1, true, "PDF", "pdf"},  {1, true, "NDR", "ndr"},
               {1, true, "jpg", "jpg"}, {1, false, "NDR", "pdf"}, {7, true, "NDR", "pdf"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Modo) + (C.ParaEmail ? " e-mail " : " ") + C.Tipo);
    EXPECT_EQ(ExtensaoArquivoRelatorio(C.Modo, C.ParaEmail, C.Tipo), C.Extensao);
  }
}

TEST(TKvRelatorio, EmailDeArquivoDeRelatorioLevaOLeitor) {
  TAmbienteRelatorio Amb;
  TIniFile Ini(KvAmbiente().CaminhoArquivoIni());
  // Stored before the run, which takes the reader's address for the message from this key.
  Ini.WriteString("Client", "EnderecoKovraReader", "https://exemplo.com.br/leitor");
  TEmailEnviado Email;
  InstalaEnviaEmail(Registra(Email));
  const std::string Arquivo = Amb.Filas / "Vendas.ndr";
  // Both boxes are needed: one sends the report to a file, the other mails that file.
  Amb.Configura([](TLibConfigImpressao& C) {
    TDriverSemJanela::Clica(*C.CKArquivo);
    TDriverSemJanela::Clica(*C.CKEmail);
  });
  Amb.SalvaComo(Arquivo);
  TKvRelatorio Rel(nullptr);
  Rel.NomeFilaImpressao = "Vendas";
  Rel.AssuntoEmail = "Vendas do mês";
  Rel.CorpoEmail = "Segue.";
  Rel.RotinaImpressao = [] { ObtemImpressora().ImprimeNaPosicao(1, 0, false, "Vendas"); };
  ASSERT_TRUE(Rel.Imprime());
  InstalaEnviaEmail({});

  EXPECT_TRUE(std::filesystem::exists(Arquivo));
  // The note about the reader is added after the given text and a blank line, because the
  // attachment is a report file and not a PDF.
  EXPECT_EQ(Email.Corpo,
            "Segue.\r\rUse o KovraReader para visualizar o arquivo anexado.\rSe desejar, baixe-o gratuitamente em "
            "https://exemplo.com.br/leitor");
  EXPECT_EQ(Email.Anexos, Arquivo);
  // A subject that was set wins over the report's name.
  EXPECT_EQ(Email.Assunto, "Vendas do mês");
  EXPECT_EQ(Amb.Driver.Mostrados().back().Classe, "TFVisualizacao");
  // Takes the key out of the settings again, so that it does not reach other reports.
  Ini.DeleteKey("Client", "EnderecoKovraReader");
}

}  // namespace
