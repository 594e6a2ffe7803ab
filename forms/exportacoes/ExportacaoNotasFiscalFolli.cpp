// The Folli bookkeeping files of the current company's invoices of a period:
// the entry file (received invoices, then the company's own entry invoices)
// and the exit file, each written whole or not at all.
#include <filesystem>
#include <string>

#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/exportacoes/ExportacoesTela.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesArquivo.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "regras/exportacoes/GravacaoArquivos.h"
#include "regras/exportacoes/RegistrosFolli.h"

namespace {

// Every text parameter of this screen is read through here, trimmed, so a blank-padded "1 " still
// equals "1" in PassaFolli and a file or folder name carries no outer blanks.
std::string ParametroFolli(TTelaGenerica& Tela, const char* Campo) {
  return Utf8::Apara(Tela.DataSet().FieldByName(Campo).AsString());
}

// Tells whether the chosen TipoNota includes one direction, entries when Entradas is true and
// exits otherwise. "0" passes for both; with "2", the entries test compares "2" to "1" and fails
// while the exits test passes. A text other than these three passes for neither, so no file would
// be written.
bool PassaFolli(TTelaGenerica& Tela, bool Entradas) {
  const std::string Tipo = ParametroFolli(Tela, "TipoNota");
  return Tipo == "0" || Tipo == (Entradas ? "1" : "2");
}

// Uses the same PassaFolli test as the export, so a file name can be edited exactly when its file
// will be written. It runs when the screen is shown and at each change of TipoNota.
void HabilitaArquivosFolli(TTelaGenerica& Tela) {
  // A control that is not an edit, or is not there, makes the cast give null and is skipped.
  for (const auto& [Campo, Entradas] : {std::pair{"ArquivoEntrada", true}, std::pair{"ArquivoSaida", false}})
    if (auto* E = dynamic_cast<TCustomEdit*>(Tela.ControleDoCampo(Campo))) E->SetReadOnly(!PassaFolli(Tela, Entradas));
}

// Fills the screen when it is shown. The store configuration is reloaded first because
// ExportaNotasFolli takes TipoEmpresa from it later.
void PadroesNotasFolli(TTelaGenerica& Tela) {
  RecarregaConfiguracaoLoja();
  MesAnteriorExportacao(Tela, {"DiaFinal"});
  // Only the folder's name is proposed here; the folder itself is made by CriaPastaExportacao when
  // the export runs.
  Tela.DataSet()
      .FieldByName("Diretorio")
      .SetAsString((std::filesystem::path(PastaPessoal()) / "Fisco" / "SPOOL").string());
  // Showing the screen need not change TipoNota, so its OnChange cannot be relied on to set the
  // initial read-only state of the two file names.
  HabilitaArquivosFolli(Tela);
}

std::vector<TItemNotaFolli> ItensFolli(TClientDataSet& I) {
  std::vector<TItemNotaFolli> Itens;
  for (I.First(); !I.Eof(); I.Next()) {
    // The quantities, weights, bases, rates and amounts are taken as BCD rather than floating
    // point, so decimal fractions reach the record without binary rounding.
    auto V = [&](const char* Campo) { return I.FieldByName(Campo).AsBCD(); };
    TItemNotaFolli R;
    R.Grade = I.FieldByName("FK_GradeProduto").AsInteger();
    R.TipoProduto = I.FieldByName("FK_TipoProduto").AsInteger();
    R.NaturezaFiscal = I.FieldByName("NaturezaFiscal").AsString();
    R.Quantidade = V("QuantidadeItem");
    R.PesoBruto = V("PesoBruto");
    R.ValorTotal = V("ValorTotal");
    R.BaseIcms = V("BaseIcms");
    R.AliquotaIcms = V("AliquotaIcms");
    R.ValorIcms = V("ValorIcms");
    R.BaseIpi = V("BaseIpi");
    R.AliquotaIpi = V("AliquotaIpi");
    R.ValorIpi = V("ValorIpi");
    // The two taxation codes are trimmed here, whereas NaturezaFiscal is handed on just as stored.
    R.TipoTributacaoIcms = Utf8::Apara(I.FieldByName("TipoTributacaoIcms").AsString());
    R.TipoTributacaoIpi = Utf8::Apara(I.FieldByName("TipoTributacaoIpi").AsString());
    Itens.push_back(std::move(R));
  }
  return Itens;
}

// Builds the record of the received invoice N stands on. Only fields that the received query
// supplies are set; the rest, such as DataSaida, StatusNota or ValorIss, keep the defaults of
// TNotaFolli.
TNotaFolli NotaRecebidaFolli(TClientDataSet& N, TClientDataSet& I) {
  TNotaFolli R;
  R.Origem = TOrigemNotaFolli::Recebida;
  R.DataEmissao = N.FieldByName("DataEmissao").AsDateTime();
  R.DataLancamento = N.FieldByName("DataLancamento").AsDateTime();
  R.CodigoNota = N.FieldByName("CodigoNota").AsInteger();
  R.Especie = N.FieldByName("Especie").AsString();
  R.Serie = N.FieldByName("SerieNota").AsString();
  R.Cnpj = N.FieldByName("Cnpj").AsString();
  R.Cpf = N.FieldByName("CPF").AsString();
  R.Classificacao = N.FieldByName("CodigoClassOpNota").AsInteger();
  R.CodigoServico = N.FieldByName("CodigoServico").AsString();
  R.ValorTotal = N.FieldByName("ValorTotal").AsBCD();
  R.PercentualIss = N.FieldByName("PercentualISS").AsBCD();
  R.ValorIr = N.FieldByName("ValorIR").AsBCD();
  R.PercentualIr = N.FieldByName("PercentualIR").AsBCD();
  R.Itens = ItensFolli(I);
  return R;
}

// Counterpart of NotaRecebidaFolli for the company's own invoices. The two queries name some
// fields differently: the series comes from SerieNotaFiscal instead of SerieNota and the income
// tax from ValorIRRetido instead of ValorIR, so the two readers cannot be exchanged.
TNotaFolli NotaPropriaFolli(TClientDataSet& N, TClientDataSet& I) {
  TNotaFolli R;
  // Only "E" makes an own entry; another mark, blank included, would become an exit.
  // AcrescentaNotasProprias has already let through just the direction it was asked for.
  R.Origem = Utf8::Apara(N.FieldByName("EntradaSaida").AsString()) == "E" ? TOrigemNotaFolli::EntradaPropria
                                                                          : TOrigemNotaFolli::Saida;
  R.DataEmissao = N.FieldByName("DataEmissao").AsDateTime();
  R.DataSaida = N.FieldByName("DataSaida").AsDateTime();
  R.DataEmissaoRps = N.FieldByName("DataEmissaoRPS").AsDateTime();
  R.CodigoNota = N.FieldByName("CodigoNota").AsInteger();
  R.Especie = N.FieldByName("Especie").AsString();
  R.Serie = N.FieldByName("SerieNotaFiscal").AsString();
  R.Cnpj = N.FieldByName("Cnpj").AsString();
  R.Cpf = N.FieldByName("CPF").AsString();
  R.StatusNota = Utf8::Apara(N.FieldByName("StatusNota").AsString());
  R.NotaServico = Utf8::Apara(N.FieldByName("NotaServico").AsString());
  R.Classificacao = N.FieldByName("CodigoClassOpNota").AsInteger();
  R.CodigoServico = N.FieldByName("CodigoServico").AsString();
  R.ValorServico = N.FieldByName("ValorServico").AsBCD();
  R.ValorIss = N.FieldByName("ValorISS").AsBCD();
  R.PercentualIss = N.FieldByName("PercentualISS").AsBCD();
  R.ValorIr = N.FieldByName("ValorIRRetido").AsBCD();
  R.PercentualIr = N.FieldByName("PercentualIR").AsBCD();
  R.Itens = ItensFolli(I);
  return R;
}

// The own invoices of one direction ("E" or "S") appended to the file.
void AcrescentaNotasProprias(TArquivoFolli& Arquivo, TClientDataSet& N, TClientDataSet& I, const char* Direcao,
                             const std::string& TipoEmpresa) {
  // With TipoNota "0" the same dataset holds both directions and is walked twice, once for each
  // file. First() allows the second walk, and the test on EntradaSaida keeps the exits out of the
  // entry file and the entries out of the exit file.
  for (N.First(); !N.Eof(); N.Next())
    if (Utf8::Apara(N.FieldByName("EntradaSaida").AsString()) == Direcao)
      AcrescentaNotaFolli(Arquivo, NotaPropriaFolli(N, I), TipoEmpresa);
}

// The lines are already complete in memory when this runs, so the file is open only while they are
// copied out. The result is false when GravaArquivosExportacao has shown an error.
bool GravaArquivoFolli(TTelaGenerica& Tela, const char* CampoArquivo, const TArquivoFolli& Arquivo) {
  return GravaArquivosExportacao(ParametroFolli(Tela, "Diretorio"), [&](TGravacaoArquivos& G) {
    // The text is written in Windows-1252, a single-byte encoding, so an accented letter that
    // takes two bytes in UTF-8 takes one in the file.
    const size_t A = G.Abre(ParametroFolli(Tela, CampoArquivo), TCodificacaoArquivo::Windows1252);
    for (const std::string& L : Arquivo.Linhas) G.Linha(A, L);
  });
}

// Runs the export in a fixed order: days checked, folder made, both queries opened, then one file
// for each chosen direction and a closing count. An invalid day or a folder that cannot be made
// ends it before any query is opened.
void ExportaNotasFolli(TTelaGenerica& Tela) {
  // The days are tested again because confirming need not pass through the OnExit of each day, and
  // the month may have changed since. A result of 0 means that the day does not exist in MesAno,
  // such as 31 with "04/24".
  for (const char* Dia : {"DiaInicial", "DiaFinal"})
    if (DiaDoMesExportacao(Tela, Dia) == 0) {
      // The focus goes to the faulty day first, since ConfereDiaExportacao then shows the message
      // and keeps the focus where it is.
      Tela.FocusControl(Tela.ControleDoCampo(Dia));
      ConfereDiaExportacao(Tela, Dia);
      return;
    }
  if (!CriaPastaExportacao(ParametroFolli(Tela, "Diretorio"))) return;
  const std::string Tipo = ParametroFolli(Tela, "TipoNota");
  const TValor Empresa = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  // DiaDoMesExportacao turns day and month into a full date: 1 with "03/24" gives 1 March 2024.
  // The loop above has already ruled out the 0 it returns for an invalid pair.
  const TValor Inicio = TValor::Data(DiaDoMesExportacao(Tela, "DiaInicial"));
  const TValor Fim = TValor::Data(DiaDoMesExportacao(Tela, "DiaFinal"));
  const std::string TipoEmpresa = CampoConfiguracaoLoja("TipoEmpresa").AsString();
  TKvClientDataSet Recebidas, ItensRecebidas, Proprias, ItensProprias;
  AbreExportacao(Tela, Recebidas, "dspNotasEntradas",
                 {{"FK_EMPRESAS", Empresa}, {"DataInicial", Inicio}, {"DataFinal", Fim}});
  // Links the items to the invoice query as a nested dataset, so ItensRecebidas shows the items of
  // the current row of Recebidas. The link needs the field of an opened master, hence the order.
  ItensRecebidas.SetDataSetField(&Recebidas.FieldByName("QItensNotaEntrada"));
  // TipoNota "1" asks the provider for "E", "2" for "S" and anything else for "T". Under "T" the
  // direction is sorted out later, in AcrescentaNotasProprias.
  AbreExportacao(Tela, Proprias, "dspNotasSaidas",
                 {{"FK_EMPRESAS", Empresa},
                  {"sEntradaSaida", TValor::Texto(Tipo == "1"   ? "E"
                                                  : Tipo == "2" ? "S"
                                                                : "T")},
                  {"DataInicial", Inicio},
                  {"DataFinal", Fim}});
  ItensProprias.SetDataSetField(&Proprias.FieldByName("QItensNotaSaida"));
  // Both counts start at 0 and are set only after a file has been written, so a direction left out
  // or a failed file is reported as 0.
  int Entradas = 0, Saidas = 0;
  if (PassaFolli(Tela, true))
    ExecutaAguardandoMetodo(&Tela, "Gerando Arquivo para Exportação de Notas de Entrada", [&] {
      // Each direction has its own TArquivoFolli, so neither lines nor the invoice count pass from
      // one file to the other.
      TArquivoFolli Arquivo;
      for (Recebidas.First(); !Recebidas.Eof(); Recebidas.Next())
        AcrescentaNotaFolli(Arquivo, NotaRecebidaFolli(Recebidas, ItensRecebidas), TipoEmpresa);
      // The own entries are added to the same Arquivo after the received invoices, so
      // Arquivo.Notas covers both groups.
      AcrescentaNotasProprias(Arquivo, Proprias, ItensProprias, "E", TipoEmpresa);
      if (GravaArquivoFolli(Tela, "ArquivoEntrada", Arquivo)) Entradas = Arquivo.Notas;
    });
  if (PassaFolli(Tela, false))
    ExecutaAguardandoMetodo(&Tela, "Gerando Arquivo para Exportação de Notas de Saída", [&] {
      TArquivoFolli Arquivo;
      AcrescentaNotasProprias(Arquivo, Proprias, ItensProprias, "S", TipoEmpresa);
      if (GravaArquivoFolli(Tela, "ArquivoSaida", Arquivo)) Saidas = Arquivo.Notas;
    });
  // The carriage returns split the message into three lines: a title and one count for each
  // direction.
  Mensagem("Notas Exportadas:\rEntradas:" + std::to_string(Entradas) + "\rSaídas:" + std::to_string(Saidas), 2);
}

}  // namespace

// Ties the functions above to the screen. MesAno.OnChange adjusts only DiaFinal, because day 1,
// the default of DiaInicial, exists in every month. The Execucao text is empty because
// ExportaNotasFolli shows its own waiting text for each direction.
extern const DefinicaoTela ExportacaoNotasFiscalFolli{
    .Classe = "TExportacaoNotasFiscalFolli",
    .Caption = "Exportação de Notas de Entrada e Saída para o Sistema de Escrita Fiscal da Folli",
    .Rotina = "AbreExportacaoNotasFiscalFolli",
    .Argumentos = "",
    .Modulo = "DmExportacaoFiscalFoli",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Grupos = {{.Nome = "GrpPeriodo",
                .Caption = "Período",
                .Campos = {CampoTipoNotaExportacao(),
                           CampoMesExportacao("MesAno", "Mês Movimento:", "EDMesAnoMovimento"),
                           CampoDiaExportacao("DiaInicial", "Dia Inicial:", "ENDiaInicial", true),
                           CampoDiaExportacao("DiaFinal", "Dia Final:", "ENDiaFinal", true)}},
               {.Nome = "GrpArquivos",
                .Caption = "Arquivos",
                .Campos = {CampoPastaExportacao(),
                           CampoArquivoExportacao("ArquivoEntrada", "Arquivo Notas Entrada:", "ECArquivoEntrada"),
                           CampoArquivoExportacao("ArquivoSaida", "Arquivo Notas Saída:", "ECArquivoSaida")}}},
    .Padroes = {{"TipoNota", "0"}, {"ArquivoEntrada", "FISCOENT.TXT"}, {"ArquivoSaida", "FISCOSAI.TXT"}},
    .Botoes = {{"BtnPastas", "&Pastas"}},
    .Eventos = {{"TExportacaoNotasFiscalFolli", "OnShow", PadroesNotasFolli},
                {"ENDiaInicial", "OnExit", [](TTelaGenerica& T) { ConfereDiaExportacao(T, "DiaInicial"); }},
                {"ENDiaFinal", "OnExit", [](TTelaGenerica& T) { ConfereDiaExportacao(T, "DiaFinal"); }},
                {"cdsParametros", "MesAno.OnChange",
                 [](TTelaGenerica& T) { AjustaDiasAoMesExportacao(T, {"DiaFinal"}); }},
                {"cdsParametros", "TipoNota.OnChange", HabilitaArquivosFolli},
                {"BtnPastas", "OnClick", [](TTelaGenerica& T) { EscolhePastaExportacao(T, "Diretorio"); }}},
    .Execucao = {.Texto = "", .Executa = ExportaNotasFolli},
};
