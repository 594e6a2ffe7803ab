// The closing, cancellation, query and service status forms of the
// manifests: a series and a transmitted manifest chosen, the operation run
// on "&Confirma" under the wait window.
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/fiscal/CamposOperacoesDFe.h"
#include "forms/fiscal/RotinasOperacoesDFe.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"

namespace {

namespace CT = CamposTela;

DefinicaoCampo SerieOperacaoMDFe() {
  DefinicaoCampo C = CT::Lookup("FK_SerieNota", "Série", "SerieMDFe");
  C.Nome = "DbLCBSerieNota";
  return C;
}

// The manifest of the series above it, of the lookup's statuses.
DefinicaoCampo ManifestoOperacaoMDFe(const char* Lookup) {
  DefinicaoCampo C = CT::Lookup("FK_MDF", "MDF-e", Lookup, true);
  C.Nome = "DbLCBMDFe";
  C.ParametrosLookup = {{.Parametro = "FK_SERIENOTA", .Campo = "FK_SerieNota"}};
  return C;
}

TKvDbLookupComboBox& CaixaMDFe(TTelaGenerica& Tela) {
  return dynamic_cast<TKvDbLookupComboBox&>(*Tela.FindComponent("DbLCBMDFe"));
}

// "dd/mm/yyyy - de UF para UF" of the chosen manifest; empty without one.
void DescreveManifesto(TTelaGenerica& Tela) {
  auto& Caixa = CaixaMDFe(Tela);
  auto* Descricao = dynamic_cast<TEdit*>(Tela.FindComponent("EdBMDFe"));
  TKvClientDataSet& Linha = Caixa.Dados();
  if (Utf8::Apara(Caixa.LeText()).empty() || !Linha.Active() || Linha.IsEmpty()) return Descricao->SetText("");
  Descricao->SetText(FormatDateTime("dd/mm/yyyy", Linha.FieldByName("DATAEMISSAO").AsDateTime()) + " - de " +
                     Linha.FieldByName("UFCARREGAMENTO").AsString() + " para " +
                     Linha.FieldByName("UFDESCARREGAMENTO").AsString());
}

void SerieDaLoja(TTelaGenerica& Tela) {
  Tela.DataSet().FieldByName("FK_SerieNota").SetValue(CampoConfiguracaoLoja("FK_SerieMDFe").Value());
  dynamic_cast<TKvDbLookupComboBox&>(*Tela.FindComponent("DbLCBSerieNota")).AtualizaExibicao();
}

int ManifestoEscolhido(TTelaGenerica& Tela) { return Tela.DataSet().FieldByName("FK_MDF").AsInteger(); }

// The closing form's municipality: the chosen manifest's highest code.
void MunicipioDoManifesto(TTelaGenerica& Tela) {
  DescreveManifesto(Tela);
  TField& Municipio = Tela.DataSet().FieldByName("CodigoMunicipio");
  auto Maior = ConsultaTela("Fiscal.UltimoMunicipioDescarregamento");
  Maior->Params.ParamByName("PK").Value = TValor::Inteiro32(ManifestoEscolhido(Tela));
  Maior->Abre();
  if (Maior->IsEmpty() || Maior->FieldByName("CODIGO").IsNull()) Municipio.Clear();
  else Municipio.SetAsInteger(Maior->FieldByName("CODIGO").AsInteger());
  dynamic_cast<TKvDbLookupComboBox&>(*Tela.FindComponent("DBLCBMunicipioDescarregamento")).AtualizaExibicao();
}

}  // namespace

extern const DefinicaoTela EncerramentoMDFe{
    .Classe = "TEncerramentoMDFe",
    .Caption = "Encerramento MDF-e",
    .Rotina = "AbreEncerramentoMDFe",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {SerieOperacaoMDFe(), ManifestoOperacaoMDFe("ManifestosTransmitidos"),
               {.Campo = "CodigoMunicipio", .Caption = "Município", .Tipo = TTipoCampo::Lookup,
                .Nome = "DBLCBMunicipioDescarregamento", .Lookup = "DescarregamentosMDF",
                .ParametrosLookup = {{.Parametro = "iFK_MDF", .Campo = "FK_MDF"}}},
               {.Campo = "DataEncerramento", .Caption = "Data", .Tipo = TTipoCampo::Data, .Nome = "EDDataEncerramento"}},
    .Eventos = {{"TEncerramentoMDFe", "OnShow",
                 [](TTelaGenerica& Tela) {
                   SerieDaLoja(Tela);
                   Tela.DataSet().FieldByName("DataEncerramento").SetAsDateTime(Date());
                 }},
                {"DbLCBMDFe", "OnExit", MunicipioDoManifesto}},
    .Execucao = {.Texto = "Realizando Encerramento de MDF-e.",
                 .Executa =
                     [](TTelaGenerica& Tela) {
                       TKvClientDataSet& L = Tela.DataSet();
                       EncerraMDFe(&Tela, ManifestoEscolhido(Tela), L.FieldByName("CodigoMunicipio").AsInteger(),
                                   L.FieldByName("DataEncerramento").AsDateTime());
                     }},
};

extern const DefinicaoTela CancelamentoMDFe{
    .Classe = "TCancelaMDFe",
    .Caption = "Cancelamento de  MDF-e",
    .Rotina = "AbreCancelaMDFe",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {SerieOperacaoMDFe(), ManifestoOperacaoMDFe("ManifestosTransmitidos"),
               {.Campo = "Justificativa", .Caption = "Motivo do Cancelamento", .Tipo = TTipoCampo::Memo,
                .Nome = "MMObservacao", .Tamanho = 600, .TamanhoDigitado = 60, .Obrigatorio = true}},
    .Eventos = {{"TCancelaMDFe", "OnShow", SerieDaLoja},
                {"DbLCBMDFe", "OnExit", DescreveManifesto},
                {"MMObservacao", "OnExit", ConfereMotivoCancelamento}},
    .Execucao = {.Texto = "Realizando Cancelamento de MDF-e.",
                 .Executa =
                     [](TTelaGenerica& Tela) {
                       TKvClientDataSet& L = Tela.DataSet();
                       // Emptied for the next one, cancelled or not.
                       const auto Limpa = [&Tela, &L] {
                         L.Edit();
                         L.FieldByName("FK_MDF").Clear();
                         L.FieldByName("Justificativa").SetAsString("");
                         DescreveManifesto(Tela);
                       };
                       ExecutaELimpa(
                           [&] {
                             CancelaMDFe(&Tela, ManifestoEscolhido(Tela), L.FieldByName("Justificativa").AsString());
                           },
                           Limpa);
                     }},
};

extern const DefinicaoTela ConsultaManifestoMDFe{
    .Classe = "TConsultaMDFe",
    .Caption = "Consulta MDF-e",
    .Rotina = "AbreConsultaMDFe",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {SerieOperacaoMDFe(), ManifestoOperacaoMDFe("ManifestosEnviados")},
    .Eventos = {{"DbLCBMDFe", "OnExit", DescreveManifesto}},
    .Execucao = {.Texto = "Realizando Consulta de MDF-e.",
                 .Executa =
                     [](TTelaGenerica& Tela) {
                       const TValor Chave = ValorCampoPorPk("MDF", "CHAVEMDFE", ManifestoEscolhido(Tela));
                       ConsultaMDFe(&Tela, Chave.EhNulo() ? "" : Chave.ComoTexto(), 0);
                     }},
};

extern const DefinicaoTela VerificaStatusMDFe{
    .Classe = "TVerificaStatusMDFe",
    .Caption = "Verifica Status Servidor MDF-e",
    .Rotina = "AbreVerificaStatusMDFe",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Execucao = {.Texto = "Analisando Status do Servidor do MDF-e.",
                 .Executa = [](TTelaGenerica& Tela) { ConsultaStatusMDFe(&Tela, true); }},
};
