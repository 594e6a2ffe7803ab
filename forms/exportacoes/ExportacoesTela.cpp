/*
 * Gives the export screens their common steps: field definitions, reading a period, opening
 * provider queries, choosing a folder and writing files. A period is held as the text MesAno plus
 * day numbers; MesDoTexto turns the text into the first of the month, and the day functions build
 * on that date, with 0 standing for an invalid one throughout. A screen normally checks its days
 * as they are left, checks them again on running, creates the folder, opens its datasets and then
 * writes through GravaArquivosExportacao. Errors in those steps are shown to the user here, and
 * callers get only a result to stop on.
 */
#include "forms/exportacoes/ExportacoesTela.h"

#include <stdexcept>

#include "Lib/core/DirectoryDialog.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesData.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesArquivo.h"
#include "platform/interacao/LibMensagem.h"
#include "regras/exportacoes/CamposFixos.h"
#include "regras/exportacoes/GravacaoArquivos.h"

void AbreExportacao(TTelaGenerica& Tela, TKvClientDataSet& DataSet, const char* Provedor,
                    const TParamsExportacao& Params) {
  // The order matters: server and provider must be known before FetchParams can ask for the
  // parameter list, and that list must exist before ParamByName can fill it. Opening comes last,
  // so the query runs with the values set.
  DataSet.RemoteServer = &Tela.Modulo();
  DataSet.ProviderName = Provedor;
  DataSet.FetchParams();
  for (const auto& [Nome, Valor] : Params) DataSet.Params.ParamByName(Nome).Value = Valor;
  DataSet.Abre();
}

DefinicaoCampo CampoMesExportacao(const char* Campo, const char* Caption, const char* Nome, bool MesmaLinha) {
  // Five characters fit the mask exactly, two digits, the slash and two digits. The mask governs
  // only the typing; MesDoTexto still decides whether the digits make a month.
  DefinicaoCampo C = CamposTela::Obrigatorio(CamposTela::Mascara(Campo, Caption, 5, "99/99", MesmaLinha));
  C.Nome = Nome;
  return C;
}

TDateTime MesDoTexto(const std::string& MesAno) {
  const std::string T = Utf8::Apara(MesAno);
  // The length is tested first, so that the fixed positions read here and below exist. A
  // half-typed "3/24" has four characters and gives 0.
  if (T.size() != 5 || T[2] != '/') return 0;
  // Only the four digit positions are checked, skipping the slash at 2. This also keeps std::stoi
  // from throwing on something like "0 /24".
  for (size_t I : {0u, 1u, 3u, 4u})
    if (T[I] < '0' || T[I] > '9') return 0;
  // "02/24" gives month 2 and year 2000 + 24, so the result is 1 February 2024; "13/24" gives 0.
  const int Mes = std::stoi(T.substr(0, 2)), Ano = 2000 + std::stoi(T.substr(3, 2));
  if (Mes < 1 || Mes > 12) return 0;
  return EncodeDate(Ano, Mes, 1);
}

DefinicaoCampo CampoPastaExportacao() {
  return {.Campo = "Diretorio",
          .Caption = "Diretório:",
          .Nome = "ECDiretorio",
          .Tamanho = 250,
          .TamanhoDigitado = 50,
          .Obrigatorio = true};
}

DefinicaoCampo CampoArquivoExportacao(const char* Campo, const char* Caption, const char* Nome) {
  return {.Campo = Campo, .Caption = Caption, .Nome = Nome, .Tamanho = 100, .TamanhoDigitado = 30, .Obrigatorio = true};
}

DefinicaoCampo CampoTipoNotaExportacao() {
  return {.Campo = "TipoNota",
          .Caption = "Tipo de Nota:",
          .Tipo = TTipoCampo::Opcoes,
          .Nome = "RGTipoNota",
          .Opcoes = {{"Entradas e Saídas", "0"}, {"Somente Entradas", "1"}, {"Somente Saídas", "2"}}};
}

DefinicaoCampo CampoDiaExportacao(const char* Campo, const char* Caption, const char* Nome, bool MesmaLinha) {
  return {.Campo = Campo,
          .Caption = Caption,
          .Tipo = TTipoCampo::Numero,
          .Nome = Nome,
          .Obrigatorio = true,
          .Digitos = 2,
          .MesmaLinha = MesmaLinha};
}

namespace {

std::string DataDigitadaExportacao(TTelaGenerica& Tela, const char* Campo) {
  // Rebuilds the date as typed even when it does not exist, for use in the error message: day 31
  // with "02/24" gives "31/02/24", and day 5 is shown as "05".
  const int Dia = Tela.DataSet().FieldByName(Campo).AsInteger();
  return (Dia < 10 ? "0" : "") + std::to_string(Dia) + "/" +
         Utf8::Apara(Tela.DataSet().FieldByName("MesAno").AsString());
}

void RecusaDiaExportacao(TTelaGenerica& Tela, const std::string& Texto) {
  Mensagem(Texto, 1);
  Tela.MantemFoco();
}

}  // namespace

TDateTime DiaDoMesExportacao(TTelaGenerica& Tela, const char* Campo) {
  const TDateTime Mes = MesDoTexto(Tela.DataSet().FieldByName("MesAno").AsString());
  const int Dia = Tela.DataSet().FieldByName(Campo).AsInteger();
  // The upper limit is the length of that very month: for "02/24" day 29 passes and day 30 gives
  // 0. An unreadable month gives 0 whatever the day.
  if (Mes == 0 || Dia < 1 || Dia > DiaDaData(UltimoDiaMes(Mes))) return 0;
  // Mes is the first day and a TDateTime counts whole days, so day 15 is Mes + 14.
  return Mes + Dia - 1;
}

void MesAnteriorExportacao(TTelaGenerica& Tela, std::initializer_list<const char*> DiasFinais) {
  TClientDataSet& P = Tela.DataSet();
  // Going through a date carries the year along: in January 2025 this gives 1 December 2024,
  // written as "12/24".
  const TDateTime Mes = PrimeiroDiaMes(SomaMeses(-1, Date()));
  // The month is set before the days. Its OnChange may lower a day left from before, and the
  // values written next then stand.
  P.FieldByName("MesAno").SetAsString(FormatDateTime("mm/yy", Mes));
  P.FieldByName("DiaInicial").SetAsInteger(1);
  for (const char* Campo : DiasFinais) P.FieldByName(Campo).SetAsInteger(DiaDaData(UltimoDiaMes(Mes)));
}

void ConfereDiaExportacao(TTelaGenerica& Tela, const char* Campo) {
  if (DiaDoMesExportacao(Tela, Campo) == 0) {
    RecusaDiaExportacao(Tela, "Data inválida:" + DataDigitadaExportacao(Tela, Campo));
    return;
  }
  // The order of the two days is judged only when the final one is left, so the initial day may be
  // raised past the old final day while the user is still typing. Equal days are accepted as a
  // period of one day.
  if (std::string_view(Campo) == "DiaFinal" &&
      Tela.DataSet().FieldByName("DiaFinal").AsInteger() < Tela.DataSet().FieldByName("DiaInicial").AsInteger())
    RecusaDiaExportacao(Tela, "Dia Inicial maior que o Dia Final");
}

void AjustaDiasAoMesExportacao(TTelaGenerica& Tela, std::initializer_list<const char*> Dias) {
  const TDateTime Mes = MesDoTexto(Tela.DataSet().FieldByName("MesAno").AsString());
  // While the month is incomplete or invalid its length is unknown, so the days stay as they are.
  if (Mes == 0) return;
  const int Ultimo = DiaDaData(UltimoDiaMes(Mes));
  for (const char* Campo : Dias) {
    TField& Dia = Tela.DataSet().FieldByName(Campo);
    // Days are only lowered: 31 becomes 29 under "02/24" and remains 29 if the month then changes
    // to "03/24".
    if (Dia.AsInteger() > Ultimo) Dia.SetAsInteger(Ultimo);
  }
}

bool CriaPastaExportacao(const std::string& Pasta) {
  if (CriaPasta(Pasta)) return true;
  Mensagem("Não foi possível criar a pasta " + Pasta + ".", 1);
  return false;
}

void EscolhePastaExportacao(TTelaGenerica& Tela, const char* Campo) {
  TField& Pasta = Tela.DataSet().FieldByName(Campo);
  const std::string Escolhida = AbreDirectoryDialog(Utf8::Apara(Pasta.AsString()));
  if (!Escolhida.empty()) {
    // A dataset in browse state does not accept field changes, so it is put into edit first. One
    // already being edited or inserted is left in that state.
    if (Tela.DataSet().State() == TDataSetState::dsBrowse) Tela.DataSet().Edit();
    Pasta.SetAsString(Escolhida);
  }
  // The focus returns to the field after a cancelled choice as well, since the button had taken
  // it.
  if (TWinControl* C = Tela.ControleDoCampo(Campo)) Tela.FocusControl(C);
}

bool GravaArquivosExportacao(const std::string& Pasta, const std::function<void(TGravacaoArquivos&)>& Escreve) {
  try {
    // The writer lives only inside the try block. An exception from Escreve skips Conclui and
    // destroys the writer, so the files are never given their final names.
    TGravacaoArquivos Gravacao(Pasta);
    Escreve(Gravacao);
    Gravacao.Conclui();
    // Reached only after Conclui, so true means that the files are complete under their own names.
    // Exceptions outside the two caught types go on to the caller.
    return true;
  } catch (const ECampoExportacao& E) {
    Mensagem(E.what(), 1);
  } catch (const std::runtime_error& E) {
    Mensagem(E.what(), 1);
  }
  return false;
}
