// The DANFE e-mail of one invoice and the monthly and per-customer archives
// of the NF-e files, saved into a folder or e-mailed.
#include <string>

#include "Lib/controls/CLibDbRadioGroup.h"
#include "Lib/core/DirectoryDialog.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesData.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/fiscal/RotinasOperacoesDFe.h"
#include "platform/base/DataDigitada.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"

namespace {

namespace CT = CamposTela;

// Both archive forms use this group. DestinoEscolhidoNFe finds it by the name RGDestino and the
// Eventos lists bind its click by that same name, so a new name must be changed in all those
// places. The stored values "A" and "E" are the ones the code below compares with.
DefinicaoCampo DestinoArquivosNFe() {
  DefinicaoCampo C = CT::Opcoes("Destino", "Destino", {{"Arquivo", "A"}, {"E-mail", "E"}});
  C.Nome = "RGDestino";
  return C;
}

// Required, yet it only has to be filled for "Arquivo"; DestinoEscolhidoNFe finds the control by
// the name ECDiretorio to switch it on and off.
DefinicaoCampo PastaArquivosNFe() {
  DefinicaoCampo C = CT::Obrigatorio(CT::Texto("Diretorio", "Diretório de destino", 200, false, 50));
  C.Nome = "ECDiretorio";
  return C;
}

// "Arquivo" enables the folder; "E-mail" disables and clears it, so the
// required check passes it by. A click acts at once, before the group is left.
void DestinoEscolhidoNFe(TTelaGenerica& Tela) {
  TKvClientDataSet& L = Tela.DataSet();
  const std::string Destino = dynamic_cast<TKvCustomDbRadioGroup&>(*Tela.FindComponent("RGDestino")).Valor();
  // Writing the field fires Destino.OnChange, which is bound to this same function; the comparison
  // ends that recursion. With "E" stored and "Arquivo" clicked, "A" is written, the nested run
  // finds "A" on both sides and goes straight on to the folder. A group without a choice leaves
  // the field as it is.
  if (!Destino.empty() && L.FieldByName("Destino").AsString() != Destino) L.FieldByName("Destino").SetAsString(Destino);
  // Decided by the field, not the group, so a value set by code counts even when the group gives
  // none. Whatever is not "A", an empty field included, disables the folder.
  const bool Arquivo = L.FieldByName("Destino").AsString() == "A";
  if (!Arquivo && !L.FieldByName("Diretorio").AsString().empty()) L.FieldByName("Diretorio").SetAsString("");
  dynamic_cast<TControl&>(*Tela.FindComponent("ECDiretorio")).SetEnabled(Arquivo);
}

// The folder dialog from the folder typed; a cancelled one keeps it.
void EscolhePastaNFe(TTelaGenerica& Tela) {
  TField& Pasta = Tela.DataSet().FieldByName("Diretorio");
  // An empty result is taken as a cancelled dialog, so the folder already typed is not wiped.
  const std::string Escolhida = AbreDirectoryDialog(Pasta.AsString());
  if (!Escolhida.empty()) Pasta.SetAsString(Escolhida);
}

bool EmailArquivosNFe(TTelaGenerica& Tela) { return Tela.DataSet().FieldByName("Destino").AsString() == "E"; }

// A date left empty becomes 0, so the caller can pass both ends of the period without testing each
// for null.
TDateTime DataArquivosNFe(TTelaGenerica& Tela, const char* Campo) {
  const TField& F = Tela.DataSet().FieldByName(Campo);
  return F.IsNull() ? 0 : F.AsDateTime();
}

// The month of the archive: the one before today's.
void MesAnteriorNFe(TTelaGenerica& Tela) {
  // The year moves with the month: run in January 2024, it gives "12/2023". The text must keep the
  // mm/yyyy shape, because the execution puts "01/" before it to build a date.
  Tela.DataSet().FieldByName("MesAno").SetAsString(FormatDateTime("mm/yyyy", SomaMeses(-1, Date())));
}

// "Ambos" for a company with a DANFE folder, else "XML".
void TipoPelaPastaDanfe(TTelaGenerica& Tela) {
  auto Configuracao = ConsultaTela("Fiscal.PastaDanfe");
  // The key of the company in use picks the settings row; it has to be set before the query is
  // opened.
  Configuracao->Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  Configuracao->Abre();
  // The empty check comes first, so the field is read only when there is a row. A path made of
  // spaces counts as no folder.
  const bool ComPasta = !Configuracao->IsEmpty() &&
                        !Utf8::Apara(Configuracao->FieldByName("DIRETORIOARQUIVODANFE").AsString()).empty();
  Tela.DataSet().FieldByName("TipoArquivo").SetAsString(ComPasta ? "A" : "X");
}

}  // namespace

// The extern is needed: a const at namespace scope would otherwise be visible in this source
// alone, and the screen could not be referred to from elsewhere.
extern const DefinicaoTela SelEmailDanfe{
    .Classe = "TSelEmailDanfe",
    .Caption = "Envio de Email Danfe",
    .Rotina = "AbreSelEmailDanfe",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = [] {
      DefinicaoCampo Serie = CT::Lookup("FK_SerieNota", "Série", "SerieNFe");
      Serie.Nome = "DbLCBSerieNota";
      DefinicaoCampo Nota = CT::Lookup("FK_NotaFiscalSaida", "Nota Inicial", "NotasNFeEmailDanfe", true);
      Nota.Nome = "DbLCBCodigoInicial";
      // The invoice lookup takes the series chosen above as its parameter, so the field name here
      // must match the one of the series field.
      Nota.ParametrosLookup = {{.Parametro = "FK_SERIENOTA", .Campo = "FK_SerieNota"}};
      return std::vector<DefinicaoCampo>{Serie, Nota};
    }(),
    .Eventos = {{"TSelEmailDanfe", "OnShow",
                 [](TTelaGenerica& Tela) {
                   dynamic_cast<TControl&>(*Tela.FindComponent("BtnConfirma")).SetCaption("&Email");
                 }}},
    .Execucao = {.Texto = "Preparando Impressão do DANFE.",
                 .Executa =
                     [](TTelaGenerica& Tela) {
                       // The lookup field holds the invoice's key, and that key, not the number
                       // shown to the user, is what goes to the e-mail routine.
                       EnviaEmailDanfe(&Tela, Tela.DataSet().FieldByName("FK_NotaFiscalSaida").AsInteger());
                     }},
};

extern const DefinicaoTela SelCompactaArquivoNFe{
    .Classe = "TSelCompactaArquivoNFe",
    .Caption = "Compacta Arquivos NF-e",
    .Rotina = "AbreSelCompactaArquivoNFe",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = [] {
      DefinicaoCampo Mes = CT::Obrigatorio(CT::Mascara("MesAno", "Mês/Ano", 7, "99/9999"));
      Mes.Nome = "EDMesAno";
      // One letter stands for two switches: the execution turns "X" into XML only, "D" into DANFE
      // only and "A" into both. TipoPelaPastaDanfe writes "A" or "X" into the same field.
      DefinicaoCampo Tipo = CT::Opcoes("TipoArquivo", "Arquivos", {{"XML", "X"}, {"Danfe", "D"}, {"Ambos", "A"}});
      Tipo.Nome = "RGTipoArquivo";
      return std::vector<DefinicaoCampo>{Mes, Tipo, DestinoArquivosNFe(), PastaArquivosNFe()};
    }(),
    .Botoes = {{"BtnArquivo", "Diretório..."}},
    .Eventos = {{"TSelCompactaArquivoNFe", "OnShow",
                 [](TTelaGenerica& Tela) {
                   MesAnteriorNFe(Tela);
                   TipoPelaPastaDanfe(Tela);
                   // E-mail is the starting choice. The call that follows sets the folder's state
                   // itself, so the form opens with it disabled whether or not the assignment
                   // changed the field.
                   Tela.DataSet().FieldByName("Destino").SetAsString("E");
                   DestinoEscolhidoNFe(Tela);
                 }},
                {"RGDestino", "OnClick", DestinoEscolhidoNFe},
                {"cdsParametros", "Destino.OnChange", DestinoEscolhidoNFe},
                {"BtnArquivo", "OnClick", EscolhePastaNFe}},
    .Execucao = {.Texto = "Compactando Arquivos.",
                 .Executa =
                     [](TTelaGenerica& Tela) {
                       TKvClientDataSet& L = Tela.DataSet();
                       // The first day is put before the typed month and the last day is derived
                       // from it: "02/2024" gives 01/02/2024 to 29/02/2024.
                       const TDateTime Inicio = TextoParaData("01/" + L.FieldByName("MesAno").AsString());
                       const std::string Tipo = L.FieldByName("TipoArquivo").AsString();
                       // The 0 takes the place of the customer key that the per-customer form
                       // passes here. The two comparisons split the type: "A" makes both true,
                       // while "D" gives false for the XML and true for the DANFE. The folder is
                       // empty when the files go by e-mail, since DestinoEscolhidoNFe cleared it.
                       CompactaArquivosXML(&Tela, 0, Tipo == "X" || Tipo == "A", Inicio, UltimoDiaMes(Inicio),
                                           Tipo == "D" || Tipo == "A", EmailArquivosNFe(Tela),
                                           L.FieldByName("Diretorio").AsString());
                     }},
};

extern const DefinicaoTela SelCompactaArquivoNFeCliente{
    .Classe = "TSelCompactaArquivoNFeCliente",
    .Caption = "Compacta Arquivos NF-e por Cliente",
    .Rotina = "AbreSelCompactaArquivoNFeCliente",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = [] {
      DefinicaoCampo Cliente = CT::Lookup("FK_Entidades", "Cliente", "Clientes", true);
      Cliente.Nome = "DbLCBCliente";
      return std::vector<DefinicaoCampo>{Cliente, DestinoArquivosNFe(), PastaArquivosNFe()};
    }(),
    .Grupos = {{.Nome = "GrpEmissao",
                .Caption = "Data de Emissão",
                .Campos = [] {
                  // Neither date is wrapped in Obrigatorio; one left blank reaches the archive
                  // routine as 0 through DataArquivosNFe.
                  DefinicaoCampo Inicial = CT::Data("EmissaoInicial", "Inicial");
                  Inicial.Nome = "EDEmissaoInicial";
                  DefinicaoCampo Final = CT::Data("EmissaoFinal", "Final", true);
                  Final.Nome = "EDEmissaoFinal";
                  return std::vector<DefinicaoCampo>{Inicial, Final};
                }()}},
    .Botoes = {{"BtnArquivo", "Diretório..."}},
    .Eventos = {{"TSelCompactaArquivoNFeCliente", "OnShow",
                 [](TTelaGenerica& Tela) {
                   // Same opening state as the monthly form: e-mail chosen and the folder
                   // disabled.
                   Tela.DataSet().FieldByName("Destino").SetAsString("E");
                   DestinoEscolhidoNFe(Tela);
                 }},
                {"RGDestino", "OnClick", DestinoEscolhidoNFe},
                {"cdsParametros", "Destino.OnChange", DestinoEscolhidoNFe},
                {"BtnArquivo", "OnClick", EscolhePastaNFe}},
    .Execucao = {.Texto = "Compactando Arquivos.",
                 .Executa =
                     [](TTelaGenerica& Tela) {
                       TKvClientDataSet& L = Tela.DataSet();
                       // This form offers no choice of type, so the XML switch is fixed at true
                       // and the DANFE one at false. Here the period is the issue dates as typed,
                       // not a whole month.
                       CompactaArquivosXML(&Tela, L.FieldByName("FK_Entidades").AsInteger(), true,
                                           DataArquivosNFe(Tela, "EmissaoInicial"),
                                           DataArquivosNFe(Tela, "EmissaoFinal"), false, EmailArquivosNFe(Tela),
                                           L.FieldByName("Diretorio").AsString());
                     }},
};
