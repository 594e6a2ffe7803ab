/*
 * Runs the whole component against real folders and compares the bytes it writes, its messages and
 * what it leaves behind. Most tests build a TGeracao, fill the model through the block writers,
 * call Gera and compare the text with an expected file or search it for lines. The order is period
 * and path first, then the model, then generation, which empties the model whether it succeeds or
 * fails. The remaining tests look at the properties and events without writing a file.
 */
#include "fiscal/sped/icmsipi/SPEDFiscal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
#include <system_error>
#include <vector>

#include "platform/base/Codificacao.h"
#include "tests/fiscal/sped/AuxiliarSPED.h"
#include "tests/fiscal/sped/icmsipi/ArquivosEFD.h"
#include "tests/fiscal/sped/icmsipi/AuxiliarComponente.h"

using namespace SPEDFiscal;
namespace fs = std::filesystem;

namespace {

using Linhas = std::vector<std::string>;

// A component for one month, writing EFD.txt into a folder of its own.
struct TGeracao : TComponenteTeste {
  std::string Pasta;

  // The base gets the period and version before the folder is made, and the component is then
  // pointed at that folder. A bare file name keeps the path set just before it.
  TGeracao(const std::string& Nome, TDateTime Inicio, TDateTime Fim, TEFDCodVer Versao)
      : TComponenteTeste(Inicio, Fim, Versao), Pasta(NovaPasta(Nome)) {
    C.AtribuiPath(Pasta);
    C.AtribuiArquivo("EFD.txt");
  }
  // Runs also when an ASSERT leaves the test early, so a failed case does not leave its folder for
  // the next one.
  ~TGeracao() { fs::remove_all(Pasta); }

  // Returns the raw bytes of the file, which are Windows-1252 and not UTF-8. Exceptions of the
  // component pass through to the test. A second call writes only what was filled since the first.
  std::string Gera() {
    C.GeraArquivoCompleto();
    return LeBytes(Pasta + "EFD.txt");
  }
};

// The month without data of an industrial taxpayer in 2020.
void PreencheSemMovimento2020(TVEZuSPEDFiscal& C) {
  PreencheEntidade(C, "Indústria Modelo Ltda", atIndustrial);
  C.EscritorBloco0().PegaRegistro0000().COD_VER = vlVersao014;
  // Reaches the file as |0002|05|, because the taxpayer is industrial and the period starts in
  // 2020.
  C.EscritorBloco0().PegaRegistro0002().CLAS_ESTAB_IND = "05";
}

}  // namespace

TEST(SPEDFiscal, ArquivosEscritosAMao) {
  const struct {
    const char* Arquivo;
    TDateTime Inicio, Fim;
    TEFDCodVer Versao;
    std::function<void(TVEZuSPEDFiscal&)> Preenche;
    // Messages the component must give while still writing the file; an empty list means it must
    // give none.
    Linhas Avisos;
  } Casos[] = {
      {"EFDSemMovimento2020.txt", EncodeDate(2020, 1, 1), EncodeDate(2020, 1, 31), vlVersao014,
       PreencheSemMovimento2020, {}},
      {"EFDCompleto2023.txt", EncodeDate(2023, 1, 1), EncodeDate(2023, 1, 31), vlVersao017,
       PreencheCompleto2023, {"O RegistroC425, não é obrigatório no PerfilA."}},
      {"EFD2010.txt", EncodeDate(2010, 6, 1), EncodeDate(2010, 6, 30), vlVersao003, Preenche2010,
       {}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Arquivo);
    TGeracao G("esperado", C.Inicio, C.Fim, C.Versao);
    C.Preenche(G.C);
    const std::string Esperado = ArquivoEsperado(C.Arquivo);
    // Two empty texts would compare equal, so an empty expected text stops the test here.
    ASSERT_FALSE(Esperado.empty());
    const std::string Escrito = G.Gera();
    EXPECT_EQ(Escrito, Esperado);
    EXPECT_EQ(G.Mensagens, C.Avisos);
    // Judges the text by the layout table and its own totals, apart from the comparison of bytes
    // above.
    EXPECT_EQ(G.Confere(Escrito), SemFalhas);
    // Nothing but the final file may stay in the folder.
    EXPECT_EQ(ArquivosDa(G.Pasta), Linhas{"EFD.txt"});
  }
}

// The buffer size decides how the lines reach the disk, never what they say. 0 is the smallest
// size the property keeps, as a negative one becomes 0.
TEST(SPEDFiscal, TamanhoDoBufferNaoMudaOArquivo) {
  for (int Tamanho : {0, 1, 7, 1000}) {
    SCOPED_TRACE(Tamanho);
    TGeracao G("buffer", EncodeDate(2023, 1, 1), EncodeDate(2023, 1, 31), vlVersao017);
    G.C.AtribuiLinhasBuffer(Tamanho);
    PreencheCompleto2023(G.C);
    EXPECT_EQ(G.Gera(), ArquivoEsperado("EFDCompleto2023.txt"));
  }
}

// Each limit is tested with the last month before it and the first month after: block G starts in
// January 2011, K in January 2016, B in January 2019 and register 0002 in January 2020. The last
// row shows that 0002 also needs an industrial taxpayer.
TEST(SPEDFiscal, BlocosConformeOPeriodo) {
  const struct {
    TDateTime Inicio;
    TEFDIndAtiv Atividade;
    bool B, G, K, R0002;
  } Casos[] = {
      {EncodeDate(2010, 12, 1), atIndustrial, false, false, false, false},
      {EncodeDate(2011, 1, 1), atIndustrial, false, true, false, false},
      {EncodeDate(2015, 12, 1), atIndustrial, false, true, false, false},
      {EncodeDate(2016, 1, 1), atIndustrial, false, true, true, false},
      {EncodeDate(2018, 12, 1), atIndustrial, false, true, true, false},
      {EncodeDate(2019, 1, 1), atIndustrial, true, true, true, false},
      {EncodeDate(2019, 12, 1), atIndustrial, true, true, true, false},
      {EncodeDate(2020, 1, 1), atIndustrial, true, true, true, true},
      {EncodeDate(2020, 1, 1), atOutros, true, true, true, false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(FormatDateTime("yyyy-mm-dd", C.Inicio) + " atividade " +
                 std::to_string(C.Atividade));
    const TDataDecomposta D = DecodeDate(C.Inicio);
    // The period ends on the last day of its first month, so 01/12/2010 gives 31/12/2010.
    TGeracao G("periodo", C.Inicio, EncodeDate(D.Ano, D.Mes, DiasNoMes(D.Ano, D.Mes)),
               vlVersao013);
    PreencheEntidade(G.C, "Empresa", C.Atividade);
    // Filled in every case, so that a missing 0002 comes from the period or the activity and not
    // from an empty field.
    G.C.EscritorBloco0().PegaRegistro0002().CLAS_ESTAB_IND = "05";
    const std::string Texto = G.Gera();
    const auto Tem = [&](const char* Trecho) { return Texto.find(Trecho) != std::string::npos; };
    EXPECT_EQ(Tem("|B001|1|\r\n|B990|2|\r\n"), C.B);
    // When block B is left out, neither of its registers may be counted in block 9.
    EXPECT_EQ(Tem("|9900|B001|1|") || Tem("|9900|B990|1|"), C.B);
    EXPECT_EQ(Tem("|G001|1|\r\n|G990|2|\r\n"), C.G);
    EXPECT_EQ(Tem("|9900|G001|1|"), C.G);
    EXPECT_EQ(Tem("|K001|1|\r\n|K990|2|\r\n"), C.K);
    EXPECT_EQ(Tem("|9900|K990|1|"), C.K);
    EXPECT_EQ(Tem("|0002|05|"), C.R0002);
    EXPECT_EQ(Tem("|9900|0002|1|"), C.R0002);
    // One unbroken piece of text: blocks C, D and E are written in every case, even empty, and
    // with nothing between them.
    EXPECT_TRUE(Tem("|C001|1|\r\n|C990|2|\r\n|D001|1|\r\n|D990|2|\r\n|E001|1|\r\n|E990|2|\r\n"));
    EXPECT_EQ(G.Confere(Texto), SemFalhas);
  }
}

// With IND_MOV set to imComDados but nothing filled, block E still gets 9900 lines for E100 and
// E110, with count 0. Block H, in the same state, lists just its opening and closing registers.
TEST(SPEDFiscal, ApuracaoComDadosSempreTemE100EE110) {
  TGeracao G("apuracao", EncodeDate(2023, 1, 1), EncodeDate(2023, 1, 31), vlVersao017);
  PreencheEntidade(G.C, "Empresa", atOutros);
  G.C.EscritorBlocoE().PegaRegistroE001().IND_MOV = imComDados;
  G.C.EscritorBlocoH().PegaRegistroH001().IND_MOV = imComDados;
  const std::string Texto = G.Gera();
  EXPECT_NE(Texto.find("|9900|E001|1|\r\n|9900|E100|0|\r\n|9900|E110|0|\r\n|9900|E990|1|"),
            std::string::npos);
  EXPECT_NE(Texto.find("|9900|H001|1|\r\n|9900|H990|1|"), std::string::npos);
  EXPECT_EQ(G.Confere(Texto), SemFalhas);
}

// A doubtful period gives a message and the file is written all the same. The last case has no
// message because 2024 is a leap year and 29 February ends the month.
TEST(SPEDFiscal, ChecagensIniciaisNaoImpedemOArquivo) {
  const struct {
    TDateTime Inicio, Fim;
    Linhas Avisos;
  } Casos[] = {
      {EncodeDate(2023, 1, 2), EncodeDate(2023, 1, 31),
       {"CHECAGEM INICIAL: A data inicial deve corresponder ao primeiro dia do mês informado!"}},
      {EncodeDate(2023, 1, 1), EncodeDate(2022, 12, 31),
       {"CHECAGEM INICIAL: A data final deve se maior que a data inicial!"}},
      {EncodeDate(2023, 1, 1), EncodeDate(2023, 1, 30),
       {"CHECAGEM INICIAL: A data final deve corresponder ao último dia do mês informado!"}},
      {EncodeDate(2024, 2, 1), EncodeDate(2024, 2, 29), {}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Avisos.empty() ? "sem aviso" : C.Avisos[0]);
    TGeracao G("checagem", C.Inicio, C.Fim, vlVersao017);
    PreencheEntidade(G.C, "Empresa", atOutros);
    const std::string Texto = G.Gera();
    EXPECT_EQ(G.Mensagens, C.Avisos);
    // The total is the same with and without a message, so the checks add or remove no line.
    EXPECT_TRUE(Texto.ends_with("|9999|45|\r\n")) << Texto;
    EXPECT_EQ(G.Confere(Texto), SemFalhas);
  }
}

// A missing date (0) or a blank file name stops the generation before any file exists, and the
// model is lost too: the caller has to fill it again before another try.
TEST(SPEDFiscal, ErrosAoIniciarAGeracaoEsvaziamOModelo) {
  const struct {
    const char* Mensagem;
    std::function<void(TVEZuSPEDFiscal&)> Desfaz;
  } Casos[] = {
      {"Informe a data inicial das informações contidas no arquivo!",
       [](TVEZuSPEDFiscal& C) { C.AtribuiDataInicial(0); }},
      {"Informe a data final das informações contidas no arquivo!",
       [](TVEZuSPEDFiscal& C) { C.AtribuiDataFinal(0); }},
      {"Caminho ou nome do arquivo não informado!",
       [](TVEZuSPEDFiscal& C) { C.AtribuiArquivo(""); }},
      {"Caminho ou nome do arquivo não informado!",
       [](TVEZuSPEDFiscal& C) { C.AtribuiArquivo("  "); }},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Mensagem);
    TGeracao G("inicio", EncodeDate(2023, 1, 1), EncodeDate(2023, 1, 31), vlVersao017);
    PreencheCompleto2023(G.C);
    // Takes back a single setting and leaves the model full, so the empty lists below are the work
    // of the failed start.
    C.Desfaz(G.C);
    try {
      G.C.GeraArquivoCompleto();
      // Without this the test would pass quietly when no exception comes, as the message is
      // compared only in the catch.
      ADD_FAILURE() << "gerou";
    } catch (const EVEZuSPEDFiscalException& E) {
      EXPECT_STREQ(E.what(), C.Mensagem);
    }
    EXPECT_TRUE(G.C.EscritorBlocoC().PegaRegistroC001().RegistroC100.Vazia());
    EXPECT_EQ(G.C.EscritorBloco0().Registro0000().NOME, "");
    EXPECT_TRUE(ArquivosDa(G.Pasta).empty());
  }
}

// The failure to open the file arrives as std::system_error and not as the component's own
// exception, so a caller has to handle both. The model is emptied here as well.
TEST(SPEDFiscal, PastaInexistente) {
  TGeracao G("semPasta", EncodeDate(2023, 1, 1), EncodeDate(2023, 1, 31), vlVersao017);
  G.C.AtribuiPath(G.Pasta + "nao/existe");
  PreencheCompleto2023(G.C);
  EXPECT_THROW(G.C.GeraArquivoCompleto(), std::system_error);
  EXPECT_TRUE(G.C.EscritorBlocoC().PegaRegistroC001().RegistroC100.Vazia());
  EXPECT_TRUE(ArquivosDa(G.Pasta).empty());
}

TEST(SPEDFiscal, BlocoSemGeracaoIniciada) {
  TGeracao G("semInicio", EncodeDate(2023, 1, 1), EncodeDate(2023, 1, 31), vlVersao017);
  // Takes an early, a middle and the last block, as each writing method has to refuse on its own
  // when IniciaGeracao was not called.
  for (const auto& Escreve :
       {&TVEZuSPEDFiscal::EscreveBloco0, &TVEZuSPEDFiscal::EscreveBlocoC,
        &TVEZuSPEDFiscal::EscreveBloco9}) {
    try {
      (G.C.*Escreve)();
      ADD_FAILURE() << "escreveu";
    } catch (const EVEZuSPEDFiscalException& E) {
      EXPECT_STREQ(E.what(), "Métodos \"IniciaGeracao\" não foi executado");
    }
  }
  EXPECT_TRUE(ArquivosDa(G.Pasta).empty());
}

// Writing block by block must give the same bytes as GeraArquivoCompleto. Asking for a block first
// writes those before it, and asking again for a written one adds nothing.
TEST(SPEDFiscal, BlocosUmAUmNaOrdemDoArquivo) {
  TGeracao G("umAUm", EncodeDate(2020, 1, 1), EncodeDate(2020, 1, 31), vlVersao014);
  PreencheSemMovimento2020(G.C);
  G.C.IniciaGeracao();
  G.C.IniciaGeracao();  // nothing when already started
  G.C.EscreveBlocoE();  // writes 0, B, C and D before it
  EXPECT_TRUE(G.C.EscritorBlocoD().BlocoEscrito);
  // The catching up stops at the block asked for.
  EXPECT_FALSE(G.C.EscritorBlocoG().BlocoEscrito);
  G.C.EscreveBlocoC();  // already written
  // Under its final name the file appears only once block 9 is written.
  EXPECT_FALSE(fs::exists(G.Pasta + "EFD.txt"));
  G.C.EscreveBloco9();
  EXPECT_EQ(LeBytes(G.Pasta + "EFD.txt"), ArquivoEsperado("EFDSemMovimento2020.txt"));
  EXPECT_EQ(ArquivosDa(G.Pasta), Linhas{"EFD.txt"});
}

TEST(SPEDFiscal, Propriedades) {
  TVEZuSPEDFiscal C;
  // Without a path set, the file goes to the folder of the running program, which Linux gives
  // through /proc/self/exe.
  EXPECT_EQ(C.Path(), fs::read_symlink("/proc/self/exe").parent_path().string() + "/");
  EXPECT_EQ(C.Arquivo(), "");
  EXPECT_EQ(C.LinhasBuffer(), 1000);
  EXPECT_EQ(C.Delimitador(), "|");
  EXPECT_FALSE(C.ReplaceDelimitador());
  EXPECT_TRUE(C.TrimString());
  EXPECT_EQ(C.CurMascara(), "#0.00");

  // Spaces around the path are removed and a closing slash is added, but not doubled when already
  // there.
  C.AtribuiPath(" /tmp/sped ");
  EXPECT_EQ(C.Path(), "/tmp/sped/");
  C.AtribuiPath("/tmp/outra/");
  EXPECT_EQ(C.Path(), "/tmp/outra/");
  // A name with a folder sets both properties, and a bare name, as in the next case, leaves the
  // path alone.
  C.AtribuiArquivo("/srv/x/EFD.txt");
  EXPECT_EQ(C.Arquivo(), "EFD.txt");
  EXPECT_EQ(C.Path(), "/srv/x/");
  C.AtribuiArquivo("Outro.txt");
  EXPECT_EQ(C.Arquivo(), "Outro.txt");
  EXPECT_EQ(C.Path(), "/srv/x/");
  C.AtribuiLinhasBuffer(-5);
  EXPECT_EQ(C.LinhasBuffer(), 0);

  const struct {
    const char* Mensagem;
    std::function<void()> Atribui;
  } Erros[] = {
      {"Campo não pode ser vazio!", [&] { C.AtribuiPath(""); }},
      {"Campo não pode ser vazio!", [&] { C.AtribuiPath("   "); }},
      {"Campo não pode ser vazio!", [&] { C.AtribuiDelimitador(""); }},
      {"Campo não pode ser vazio! Para deixar sem mascara digite #",
       [&] { C.AtribuiCurMascara(""); }},
  };
  for (const auto& E : Erros) {
    SCOPED_TRACE(E.Mensagem);
    try {
      E.Atribui();
      ADD_FAILURE() << "aceitou";
    } catch (const EVEZuSPEDFiscalException& Erro) {
      EXPECT_STREQ(Erro.what(), E.Mensagem);
    }
  }
  // A refused value leaves the former one in place.
  EXPECT_EQ(C.Path(), "/srv/x/");
  EXPECT_EQ(C.Delimitador(), "|");
  EXPECT_EQ(C.CurMascara(), "#0.00");

  C.AtribuiDelimitador(";");
  C.AtribuiCurMascara("#");
  C.AtribuiTrimString(false);
  C.AtribuiReplaceDelimitador(true);
  C.AtribuiDataInicial(EncodeDate(2023, 1, 1));
  C.AtribuiDataFinal(EncodeDate(2023, 1, 31));
  // The list names its element type because the writers have different types and share only the
  // base TVEZuSPED. Settings made on the component must reach all of them, since each writer holds
  // its own copy.
  for (TVEZuSPED* B : std::initializer_list<TVEZuSPED*>{
           &C.EscritorBloco0(), &C.EscritorBlocoB(), &C.EscritorBlocoC(), &C.EscritorBlocoD(),
           &C.EscritorBlocoE(), &C.EscritorBlocoG(), &C.EscritorBlocoH(), &C.EscritorBlocoK(),
           &C.EscritorBloco1(), &C.EscritorBloco9()}) {
    EXPECT_EQ(B->Delimitador, ";");
    EXPECT_EQ(B->CurMascara, "#");
    EXPECT_FALSE(B->TrimString);
    EXPECT_TRUE(B->ReplaceDelimitador);
    EXPECT_EQ(B->DT_INI, EncodeDate(2023, 1, 1));
    EXPECT_EQ(B->DT_FIN, EncodeDate(2023, 1, 31));
  }
  // The period is also kept a third time, in the fields of register 0000.
  EXPECT_EQ(C.EscritorBloco0().Registro0000().DT_INI, EncodeDate(2023, 1, 1));
  EXPECT_EQ(C.EscritorBloco0().Registro0000().DT_FIN, EncodeDate(2023, 1, 31));
}

TEST(SPEDFiscal, SegundaGeracaoSemPreencherDeNovo) {
  TGeracao G("segunda", EncodeDate(2020, 1, 1), EncodeDate(2020, 1, 31), vlVersao014);
  PreencheSemMovimento2020(G.C);
  const std::string Primeiro = G.Gera();
  EXPECT_EQ(Primeiro, ArquivoEsperado("EFDSemMovimento2020.txt"));
  // Register 0000 starts anew, its dates too; the blocks keep the period.
  const std::string Registro0000 = Utf8ParaWindows1252(
      "|0000|014|0|01012020|31012020|Indústria Modelo Ltda|11222333000181||SP|110042490114|"
      "3550308|||A|0|");
  // Register 0002 is still written, with its field empty, because the emptied model has activity 0
  // and the blocks still hold the 2020 period.
  const std::string Esperado = Troca(Troca(Primeiro, Registro0000, "|0000|001|0||||||||0000000|||A|0|"),
                                     "|0002|05|", "|0002||");
  EXPECT_EQ(G.Gera(), Esperado);
}

TEST(SPEDFiscal, ArquivoExistenteESubstituido) {
  TGeracao G("existente", EncodeDate(2020, 1, 1), EncodeDate(2020, 1, 31), vlVersao014);
  // The long filler would show after |9999| if the new text were written over the old without
  // cutting it. The unnamed stream closes at the end of the statement, so the old file is complete
  // before the generation.
  std::ofstream(G.Pasta + "EFD.txt") << std::string(5000, 'X') << "\r\n|9999|1|\r\n";
  PreencheSemMovimento2020(G.C);
  EXPECT_EQ(G.Gera(), ArquivoEsperado("EFDSemMovimento2020.txt"));
}

// A failure halfway leaves neither the unfinished file nor the one that was there before.
TEST(SPEDFiscal, FalhaNoMeioNaoDeixaArquivo) {
  TGeracao G("falha", EncodeDate(2023, 1, 1), EncodeDate(2023, 1, 31), vlVersao017);
  std::ofstream(G.Pasta + "EFD.txt") << "anterior\r\n";
  G.C.AtribuiLinhasBuffer(2);  // blocks 0 to H reach the disk before block K fails
  PreencheCompleto2023(G.C);
  // One day past the end of the period, which block K refuses when it is written.
  G.C.EscritorBlocoK().PegaRegistroK001().RegistroK100.Items(0).DT_FIN = EncodeDate(2023, 2, 1);
  try {
    G.C.GeraArquivoCompleto();
    ADD_FAILURE() << "gerou";
  } catch (const std::runtime_error& E) {
    EXPECT_STREQ(E.what(), "A data final está fora do periodo do EFD!");
  }
  EXPECT_TRUE(ArquivosDa(G.Pasta).empty());
  EXPECT_TRUE(G.C.EscritorBlocoK().PegaRegistroK001().RegistroK100.Vazia());
  EXPECT_TRUE(G.C.EscritorBloco0().Registro0200().Vazia());

  // The component is ready for the next file, filled again from the period on.
  G.C.AtribuiDataInicial(EncodeDate(2023, 1, 1));
  G.C.AtribuiDataFinal(EncodeDate(2023, 1, 31));
  PreencheCompleto2023(G.C);
  EXPECT_EQ(G.Gera(), ArquivoEsperado("EFDCompleto2023.txt"));
}

// An event gets the line by reference and may replace it. The text set before register 0000 lacks
// its last delimiter and line end, and the component adds both. The totals of block 9 ignore such
// an extra line, so the rest of the file stays equal to the expected one.
TEST(SPEDFiscal, EventosDoBloco0) {
  TGeracao G("eventos", EncodeDate(2020, 1, 1), EncodeDate(2020, 1, 31), vlVersao014);
  TEventsBloco_0& E = G.C.EventsBloco_0();
  E.OnBeforeWriteRegistro0000 = [](std::string& L) { L = "|XXXX|1"; };
  // The event is set through EventsBloco_0 and is at once visible in the block writer.
  EXPECT_TRUE(G.C.EscritorBloco0().OnBeforeWriteRegistro0000);
  EXPECT_TRUE(E.OnBeforeWriteRegistro0000.Evento());
  PreencheSemMovimento2020(G.C);
  EXPECT_EQ(G.Gera(), "|XXXX|1|\r\n" + ArquivoEsperado("EFDSemMovimento2020.txt"));

  // Set between two generations, an event holds for the next one.
  E.OnBeforeWriteRegistro0000 = {};
  // Emptying the line leaves it out of the file altogether, with no blank line in its place.
  E.OnWriteRegistro0200 = [](std::string& L) { L.clear(); };
  G.C.AtribuiDataInicial(EncodeDate(2023, 1, 1));
  G.C.AtribuiDataFinal(EncodeDate(2023, 1, 31));
  PreencheCompleto2023(G.C);
  const std::string Completo = ArquivoEsperado("EFDCompleto2023.txt");
  std::string SemItens = Troca(Completo, Utf8ParaWindows1252("|0200|1001|Parafuso Sextavado|"
                                                             "7891234567895||UN|04|73181500||73||"
                                                             "18,00||\r\n"),
                               "");
  SemItens = Troca(SemItens, Utf8ParaWindows1252("|0200|2001|Aço em Barra|||UN|01|72142000||72||||\r\n"), "");
  EXPECT_EQ(G.Gera(), SemItens);  // 0990 and the 9900 count of 0200 still count them
}

// Calls the writers' events directly, without a generation. The first sets the string and the
// second appends to it, so |D|E shows that both ran, in this order.
TEST(SPEDFiscal, EventosCopiadosParaOsEscritores) {
  TVEZuSPEDFiscal C;
  C.EventsBloco_D().OnBeforeWriteRegistroD100 = [](std::string& L) { L = "|D"; };
  C.EventsBloco_E().OnWriteRegistroE990 = [](std::string& L) { L += "|E"; };
  std::string Linha;
  C.EscritorBlocoD().OnBeforeWriteRegistroD100(Linha);
  C.EscritorBlocoE().OnWriteRegistroE990(Linha);
  EXPECT_EQ(Linha, "|D|E");
  C.LimpaBlocos();  // the writers' slots outlive their models
  EXPECT_TRUE(C.EscritorBlocoE().OnWriteRegistroE990);
  // An event that was not set tests as empty, so setting OnWriteRegistroE990 does not touch its
  // neighbour.
  EXPECT_FALSE(C.EscritorBlocoE().OnAfterWriteRegistroE990);
}
