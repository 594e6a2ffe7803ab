/*
 * Holds the manifest screen's behaviour as free functions that receive the screen and keep no
 * state of their own. Some fill defaults on a new record, some check or copy values when a box is
 * left, some stop a button, and some turn stored codes into text for calculated fields. What has
 * to last from an OnEnter to its OnExit sits in the window, reached through Entradas. Refusals
 * show a message, then interrupt the button or hold the focus. Transmission works by the
 * manifest's key, so the record is reloaded afterwards to show its outcome.
 */
#include "forms/fiscal/CadMDFRegras.h"

#include <cmath>
#include <string>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/EventosTela.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/fiscal/RotinasOperacoesDFe.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "regras/fiscal/CadastroMDFe.h"

namespace RegrasCadMDF {

namespace {

// Nome is the detail's name in the screen definition, as "Percurso", without the cds prefix. The
// reference is to the screen's own dataset, so moving its cursor moves the grid's too.
TKvClientDataSet& Nivel(TTelaGenerica& Tela, const char* Nome) { return Tela.Detalhe(Nome)->DataSet; }

// The cast is to a reference, so a control of another kind throws std::bad_cast instead of giving
// null.
TKvDbLookupComboBox& Caixa(TTelaGenerica& Tela, const char* Nome) {
  return dynamic_cast<TKvDbLookupComboBox&>(*Tela.FindComponent(Nome));
}

bool EmEdicao(const TClientDataSet& D) {
  return D.State() == TDataSetState::dsEdit || D.State() == TDataSetState::dsInsert;
}

// The lookup's row of the value chosen; null when it shows none.
TKvClientDataSet* LinhaEscolhida(TKvDbLookupComboBox& Combo) {
  TKvClientDataSet& D = Combo.Dados();
  // The text is tested too because an open list with rows has a current row even while the box is
  // blank, and that row would otherwise pass for the user's choice.
  if (!D.Active() || D.IsEmpty() || Combo.LeText().empty()) return nullptr;
  return &D;
}

// Shared by the boxes that store a code and keep its description in the same row. Nothing is
// written when the detail isn't being edited or the box shows no row.
void CopiaDescricao(TTelaGenerica& Tela, const char* Detalhe, const char* NomeCaixa, const char* Coluna,
                    const char* Campo) {
  TKvClientDataSet& D = Nivel(Tela, Detalhe);
  if (!EmEdicao(D)) return;
  if (TKvClientDataSet* Linha = LinhaEscolhida(Caixa(Tela, NomeCaixa)))
    D.FieldByName(Campo).SetAsString(Linha->FieldByName(Coluna).AsString());
}

void MostraPagina(TTelaGenerica& Tela, const char* Pagina) {
  auto* Folha = dynamic_cast<TTabSheet*>(Tela.FindComponent(Pagina));
  Folha->PageControl()->SetActivePage(Folha);
}

// A state box left with another text than on entry, when that one was not
// empty: Sim deletes the detail's rows, Não restores the text and the focus.
void TrocaUF(TTelaGenerica& Tela, const std::string& Entrada, const char* Campo, const char* NomeCaixa,
             const char* Detalhe, const char* Pergunta) {
  TField& UF = Tela.DataSet().FieldByName(Campo);
  // With no state on entry there is nothing to restore, so the first choice goes through unasked.
  // Entry "SP" left as "MG" asks; entry "" left as "MG" doesn't.
  if (!EmEdicao(Tela.DataSet()) || Entrada.empty() || UF.AsString() == Entrada) return;
  if (Mensagem(Pergunta, 3, bmNao) == mrYes) {
    TKvClientDataSet& D = Nivel(Tela, Detalhe);
    // Delete leaves the cursor on a neighbouring row, so repeating it until the dataset is empty
    // removes them all without a Next. The new state is already in the field and stays.
    D.First();
    while (!D.IsEmpty()) D.Delete();
    return;
  }
  // The field goes first because the box is redrawn from it; the other way round it would go on
  // showing the refused state.
  UF.SetAsString(Entrada);
  Caixa(Tela, NomeCaixa).AtualizaExibicao();
  Tela.MantemFoco();
}

std::string SiglaDaEmpresa() {
  // The company holds a key to its state, which is then located in the states table to get the
  // abbreviation. The tests run in order: null key, table that doesn't open, key not found. Each
  // gives "", and the new manifest then starts without a state.
  const TValor Estado = ValorCampoPorPk("EMPRESAS", "FK_ESTADOS", KvAmbiente().PkEmpresa());
  TKvClientDataSet& Estados = DMKovraLoja()->cdsEstados;
  if (Estado.EhNulo() || !Estados.AbreAtivo() || !Estados.Locate("PK", {Estado}, 0)) return "";
  return Estados.FieldByName("SIGLAESTADOS").AsString();
}

std::string Status(TTelaGenerica& Tela) { return Tela.DataSet().FieldByName("Status").AsString(); }
// Trimmed so that a key made of blanks counts as no key.
std::string Chave(TTelaGenerica& Tela) { return Utf8::Apara(Tela.DataSet().FieldByName("ChaveMDFe").AsString()); }

}  // namespace

void NovoManifesto(TTelaGenerica& Tela) {
  TKvClientDataSet& M = Tela.DataSet();
  // The key is set first because the loading row appended below links to it through M.Pk().
  M.FieldByName("Pk").SetAsInteger(LeGenerator("G_MDF"));
  M.FieldByName("FK_Empresas").SetAsInteger(KvAmbiente().PkEmpresa());
  M.FieldByName("FK_SerieNota").SetValue(CampoConfiguracaoLoja("FK_SerieMDFe").Value());
  M.FieldByName("FK_ModalidadeTransporte").SetAsInteger(1);
  // One reading of the clock serves both fields, so midnight can't fall between them. The whole
  // part of a TDateTime is the day and the fraction the time: 45000.75 gives 45000 and 0.75, that
  // is 18:00.
  const TDateTime Agora = Now();
  M.FieldByName("DataEmissao").SetAsDateTime(std::floor(Agora));
  M.FieldByName("HoraEmissao").SetAsDateTime(Agora - std::floor(Agora));
  M.FieldByName("Status").SetAsString("N");
  M.FieldByName("UnidadeMedida").SetAsString("KG");
  // Set before the municipality is looked up, since that box's list depends on this state.
  M.FieldByName("UFCarregamento").SetAsString(SiglaDaEmpresa());
  Caixa(Tela, "DbLCBUFCarregamento").AtualizaExibicao();
  const TValor Codigo = ValorCampoPorPk("EMPRESAS", "CODIGOMUNICIPIO", KvAmbiente().PkEmpresa());
  // A null or non-integer code counts as 0, and the manifest then starts without a loading row.
  const int Municipio = Codigo.EhInteiro() ? static_cast<int>(Codigo.ComoInteiro()) : 0;
  if (Municipio == 0) return;
  TKvClientDataSet& C = Nivel(Tela, "Carregamento");
  C.Append();
  C.FieldByName("Pk").SetAsInteger(LeGenerator("G_CARREGAMENTOMDF"));
  C.FieldByName("FK_MDF").SetAsInteger(M.Pk());
  C.FieldByName("CodigoMunicipio").SetAsInteger(Municipio);
  auto& Combo = Caixa(Tela, "DBLCBMunicipioCarregamento");
  // Refreshed after the code is written, so the row read next is that municipality's. If the list
  // doesn't have it, the row is posted without a name.
  Combo.AtualizaExibicao();
  if (TKvClientDataSet* Linha = LinhaEscolhida(Combo))
    C.FieldByName("NomeMunicipio").SetAsString(Linha->FieldByName("NOME_LOCAL").AsString());
  C.Post();
}

void NovoDocumento(TTelaGenerica& Tela) { Nivel(Tela, "Documentos").FieldByName("Reentrega").SetAsString("N"); }

TValor StatusMDFe(const TClientDataSet& Linha) {
  const std::string S = Linha.FieldByName("Status").AsString();
  if (S == "N") return TValor::Texto("Não Transmitida");
  if (S == "T") return TValor::Texto("Transmitida");
  if (S == "C") return TValor::Texto("MDF Cancelado");
  if (S == "E") return TValor::Texto("MDF Encerrado");
  // A code outside the four gives empty text, not the raw letter.
  return TValor::Texto("");
}

TValor FormaEmissaoMDFe(const TClientDataSet& Linha) {
  const TField& F = Linha.FieldByName("FormaEmissao");
  if (F.IsNull()) return TValor::Texto("");
  const int Forma = F.AsInteger();
  return TValor::Texto(Forma == 1 ? "Normal" : Forma == 2 ? "Contingência" : "");
}

TValor TipoDocumento(const TClientDataSet& Linha) {
  return TValor::Texto(TipoDocumentoDaChave(Linha.FieldByName("Chave").AsString()));
}

TValor NumeroDocumento(const TClientDataSet& Linha) {
  return TValor::Inteiro32(NumeroDaChave(Linha.FieldByName("Chave").AsString()));
}

void HabilitaNumero(TTelaGenerica& Tela) {
  if (!EmEdicao(Tela.DataSet())) return;
  TKvClientDataSet* Serie = LinhaEscolhida(Caixa(Tela, "DbLCBSerieNota"));
  // The number can be typed just when a series is chosen and its SEQUENCIAL isn't "S"; with no
  // series the box is disabled.
  const bool Digitado = Serie && Serie->FieldByName("SEQUENCIAL").AsString() != "S";
  Tela.ControleDoCampo("Numero")->SetEnabled(Digitado);
}

void ConfereChave(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Nivel(Tela, "Documentos");
  if (!EmEdicao(D) || ChaveDocumentoValida(D.FieldByName("Chave").AsString())) return;
  Mensagem("Erro na Chave.", 1);
  Tela.MantemFoco();
}

void TotalizaDocumentos(TTelaGenerica& Tela) {
  TKvClientDataSet& Descarregamento = Nivel(Tela, "Descarregamento");
  TKvClientDataSet& Documentos = Nivel(Tela, "Documentos");
  int NFe = 0, CTe = 0, MDFe = 0;
  Descarregamento.DisableControls();
  Documentos.DisableControls();
  const TBookmark Volta = Descarregamento.GetBookmark();
  // Documentos shows the rows under the current municipality, so the outer loop has to move for
  // the inner one to reach the documents of the others.
  for (Descarregamento.First(); !Descarregamento.Eof(); Descarregamento.Next())
    for (Documentos.First(); !Documentos.Eof(); Documentos.Next()) {
      const int Modelo = ModeloDaChave(Documentos.FieldByName("Chave").AsString());
      // Each comparison adds 1 or 0: keys of models 55, 55 and 57 give 2 NF-e, 1 CT-e and 0 MDF-e.
      // Other models aren't counted.
      NFe += Modelo == 55;
      CTe += Modelo == 57;
      MDFe += Modelo == 58;
    }
  // The cursor goes back before the controls are enabled, so the grids don't show the walk.
  Descarregamento.GotoBookmark(Volta);
  Documentos.EnableControls();
  Descarregamento.EnableControls();
  TKvClientDataSet& M = Tela.DataSet();
  // Whole totals replace the old ones, so repeating the count doesn't add up twice.
  M.FieldByName("QuantidadeNFe").SetAsInteger(NFe);
  M.FieldByName("QuantidadeCTe").SetAsInteger(CTe);
  M.FieldByName("QuantidadeMDFe").SetAsInteger(MDFe);
}

void ConfereDocumentosDescarregamento(TTelaGenerica& Tela) {
  if (!Nivel(Tela, "Documentos").IsEmpty()) return;
  Mensagem("Nenhum Documento informado.", 1);
  InterrompeBotao(Tela, "BtnGravaDescarregamento");
}

void ConfereInclusaoCarregamento(TTelaGenerica& Tela) {
  if (!Utf8::Apara(Tela.DataSet().FieldByName("UFCarregamento").AsString()).empty()) return;
  Mensagem("Unidade de Carregamento não informada.", 1);
  InterrompeBotao(Tela, "BtnInclueCarregamento");
}

void ConfereInclusaoDescarregamento(TTelaGenerica& Tela) {
  if (!Utf8::Apara(Tela.DataSet().FieldByName("UFDescarregamento").AsString()).empty()) return;
  Mensagem("Unidade de Descarregamento não informada.", 1);
  InterrompeBotao(Tela, "BtnInclueDescarregamento");
}

void EntraUFCarregamento(TTelaGenerica& Tela) {
  Entradas(Tela).UFCarregamento = Tela.DataSet().FieldByName("UFCarregamento").AsString();
}

void SaiUFCarregamento(TTelaGenerica& Tela) {
  TrocaUF(Tela, Entradas(Tela).UFCarregamento, "UFCarregamento", "DbLCBUFCarregamento", "Carregamento",
          "Ao trocar a Unidade de Carregamento os municípios serão eleminados. Deseja continuar ?");
}

void EntraUFDescarregamento(TTelaGenerica& Tela) {
  Entradas(Tela).UFDescarregamento = Tela.DataSet().FieldByName("UFDescarregamento").AsString();
}

void SaiUFDescarregamento(TTelaGenerica& Tela) {
  TrocaUF(Tela, Entradas(Tela).UFDescarregamento, "UFDescarregamento", "DBLCBUFDescarregamento",
          "Descarregamento",
          "Ao trocar a Unidade de Descarregamento os municípios serão eleminados. Deseja continuar ?");
}

void MunicipioCarregamentoEscolhido(TTelaGenerica& Tela) {
  CopiaDescricao(Tela, "Carregamento", "DBLCBMunicipioCarregamento", "NOME_LOCAL", "NomeMunicipio");
}

void MunicipioDescarregamentoEscolhido(TTelaGenerica& Tela) {
  CopiaDescricao(Tela, "Descarregamento", "DBLCBMunicipioDescarregamento", "NOME_LOCAL", "NomeMunicipio");
}

void EstadoPercursoEscolhido(TTelaGenerica& Tela) {
  CopiaDescricao(Tela, "Percurso", "DBLCBUFPercurso", "DESCRICAO", "NomeEstado");
}

void TipoUnidadeTransporteEscolhido(TTelaGenerica& Tela) {
  CopiaDescricao(Tela, "UnidadeTransporte", "DBLCBTipoUnidadeTransporte", "DESCRICAO", "DescTipoUnidadeTransporte");
}

void TipoUnidadeCargaEscolhido(TTelaGenerica& Tela) {
  CopiaDescricao(Tela, "UnidadeCarga", "DBLCBTipoUnidadeCarga", "DESCRICAO", "DescTipoUnidadeCarga");
}

// Keeps the text and not a row, because an unregistered plate has no row.
void EntraVeiculo(TTelaGenerica& Tela) { Entradas(Tela).Placa = Caixa(Tela, "DbLCBVeiculo").LeText(); }

void SaiVeiculo(TTelaGenerica& Tela) {
  TKvClientDataSet& V = Nivel(Tela, "Veiculos");
  auto& Combo = Caixa(Tela, "DbLCBVeiculo");
  const std::string Placa = Utf8::Apara(Combo.LeText());
  if (!EmEdicao(V) || Placa.empty()) return;
  // Checked before the lookup, so the format rule also covers plates that aren't registered.
  if (!PlacaValida(Placa)) {
    Mensagem("Formato da Placa inválido.", 1);
    return Tela.MantemFoco();
  }
  TKvClientDataSet* Registrado = LinhaEscolhida(Combo);
  if (Registrado) V.FieldByName("DescricaoVeiculo").SetAsString(Registrado->FieldByName("DESCRICAO").AsString());
  // The description is renewed at each exit, but the other data just when the plate differs from
  // the one on entry, so a tare corrected by hand survives a mere pass through the box.
  if (Placa == Entradas(Tela).Placa || !Registrado) return;
  for (const char* Campo : {"UF", "RNTRC", "RENAVAN", "TARA", "CAPACIDADEKG", "CAPACIDADEM3", "FK_TIPOCARROCERIA",
                            "FK_TIPOVEICULO", "CODIGOINTERNO"})
    V.FieldByName(Campo).SetValue(Registrado->FieldByName(Campo).Value());
}

void EntraMotorista(TTelaGenerica& Tela) { Entradas(Tela).Funcionario = Caixa(Tela, "DBLCBMotoristas").LeText(); }

void SaiMotorista(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Nivel(Tela, "Motoristas");
  if (!EmEdicao(D) || Caixa(Tela, "DBLCBMotoristas").LeText() == Entradas(Tela).Funcionario) return;
  const int Funcionario = D.FieldByName("FK_Funcionarios").AsInteger();
  // Without an employee, Nome and CPF stay as typed, which lets in a driver who isn't registered.
  if (Funcionario == 0) return;
  D.FieldByName("Nome").SetValue(ValorCampoPorPk("FUNCIONARIOS", "NOME", Funcionario));
  D.FieldByName("CPF").SetValue(ValorCampoPorPk("FUNCIONARIOS", "CPF", Funcionario));
}

bool UFConstaNoPercurso(TTelaGenerica& Tela, const std::string& UF) {
  TKvClientDataSet& P = Nivel(Tela, "Percurso");
  P.DisableControls();
  const TBookmark Volta = P.GetBookmark();
  for (P.First(); !P.Eof(); P.Next())
    if (P.FieldByName("UFPercurso").AsString() == UF) {
      // DisableControls calls are counted, so this early way out needs its own EnableControls;
      // otherwise the grid would stop following the dataset.
      P.EnableControls();
      return true;
    }
  P.GotoBookmark(Volta);
  P.EnableControls();
  return false;
}

// The first failed check ends the function, so the user gets one message at a time, with the page
// to correct already in front.
void ConfereGravacao(TTelaGenerica& Tela) {
  const auto Recusa = [&Tela](const std::string& Texto, const char* Pagina) {
    Mensagem(Texto, 1);
    MostraPagina(Tela, Pagina);
    dynamic_cast<TBtnGrava&>(*Tela.Barra().BotaoGrava()).InterrompeProcesso();
  };
  if (Nivel(Tela, "Carregamento").IsEmpty())
    return Recusa("Nenhum Município de Carregamento informado.", "TabCarregamento");
  if (Nivel(Tela, "Descarregamento").IsEmpty())
    return Recusa("Nenhum Município de Descarregamento informado.", "TabDocumentos");
  if (Nivel(Tela, "Veiculos").IsEmpty()) return Recusa("Nenhum Veículo informado.", "TabVeiculos");
  if (Nivel(Tela, "Motoristas").IsEmpty()) return Recusa("Nenhum Motorista informado.", "TabVeiculos");
  // The route is for states passed through: loading in SP and unloading in RS, a route with PR
  // passes, while one with SP or RS is refused.
  for (const auto& [Campo, Texto] : {std::pair{"UFCarregamento", "UF do carregamento: "},
                                     std::pair{"UFDescarregamento", "UF do descarregamento: "}}) {
    const std::string UF = Tela.DataSet().FieldByName(Campo).AsString();
    if (UFConstaNoPercurso(Tela, UF))
      return Recusa(std::string(Texto) + "\"" + UF + "\" não pode constar entre as UF´s do Percurso.",
                    "TabCarregamento");
  }
}

// True tells the caller to stop its button. A manifest still at "N" can have a key, and then the
// query decides.
bool VerificaMDFeTransmitido(TTelaGenerica& Tela) {
  if (Status(Tela) != "N") {
    Mensagem("Este MDF-e já foi transmitido.", 1);
    return true;
  }
  if (Chave(Tela).empty()) return false;
  const int Pk = Tela.DataSet().Pk();
  if (ConsultaMDFe(&Tela, Chave(Tela), Pk)) {
    Mensagem("Este MDF-e já consta no Servidor da Sefaz.", 1);
    return true;
  }
  // The query may have changed the stored record, so the key is read again after a reload; a key
  // now blank frees the manifest for change.
  Tela.Barra().RecarregaRegistro();
  // A key kept by the query: the authority may hold the manifest.
  if (Chave(Tela).empty()) return false;
  if (Tela.DataSet().FieldByName("FormaEmissao").AsInteger() == 2)
    Mensagem("Este MDF-e foi emitido em contingência e deve ser transmitido.", 1);
  return true;
}

void ConfereAlteracao(TTelaGenerica& Tela) {
  auto* Altera = Tela.Barra().BotaoAltera();
  if (VerificaMDFeTransmitido(Tela)) return Altera->InterrompeProcesso();
  const std::string S = Status(Tela);
  if (S == "C") Mensagem("Este Manifesto foi Cancelado não podendo ser alterado.", 1);
  else if (S == "E") Mensagem("Este Manifesto foi Encerrado não podendo ser alterado.", 1);
  else return;
  Altera->InterrompeProcesso();
}

void ConfereExclusao(TTelaGenerica& Tela) {
  if (VerificaMDFeTransmitido(Tela)) Tela.Barra().BotaoExclue()->InterrompeProcesso();
}

void ConsultaTransmite(TTelaGenerica& Tela) {
  // Reloaded first, so the choice between querying and sending rests on the stored status and not
  // on what the screen had loaded.
  if (!Tela.Barra().RecarregaRegistro()) return;
  const int Pk = Tela.DataSet().Pk();
  if (Status(Tela) != "N") {
    ConsultaMDFe(&Tela, Chave(Tela), 0);
    return;
  }
  if (Mensagem("Deseja transmitir MDF-e / Imprimir DAMDFE ?", 3, bmSim) != mrYes) return;
  ExecutaAguardandoMetodo(&Tela, "Transmitindo MDF-e.", [&Tela, Pk] {
    try {
      TransmiteMDFe(&Tela, Pk, true);
    } catch (...) {
      // The reload happens on failure too, as the sending may have changed the record before
      // throwing; the exception then goes on to the caller.
      Tela.Barra().RecarregaRegistro();
      throw;
    }
    Tela.Barra().RecarregaRegistro();
  });
}

// The leading :: in the call picks the global routine of the same name instead of this function.
void ImprimeDamdfe(TTelaGenerica& Tela) {
  if (!Tela.Barra().RecarregaRegistro()) return;
  ::ImprimeDamdfe(&Tela, Tela.DataSet().Pk());
}

}  // namespace RegrasCadMDF
