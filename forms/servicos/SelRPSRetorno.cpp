// "Seleção de arquivo para registro de Nota Fiscal Eletrônica": the
// municipality's return file of an RPS batch read in the layout of the
// company's municipality and stored on the invoices it names in one server
// transaction (issued, cancelled, renumbered by the municipality, new rows
// for NFS-e only the file has, receivable documents renumbered), then each
// NFS-e e-mailed to its client and its print page opened when asked.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Lib/controls/CLibMemo.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibEmail.h"
#include "Lib/core/ParcelasTitulo.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/servicos/SelRPSRetorno.h"
#include "platform/base/InteiroEstrito.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Valor.h"
#include "platform/funcoes/LibFuncoesArquivo.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/os/Processo.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/faturamento/NotaFiscalSaida.h"
#include "regras/servicos/RetornoRps.h"

// Turns the municipality's return file into a list of NFS-e, matches each to a stored invoice by
// RPS number and series, and writes the outcome back. Prepara has to run before the import or a
// single NFS-e, because it opens cdsEmpresas, which supplies the municipality, the CCM and the
// company data of the e-mail. Importa then drives parsing, Aplica, e-mail and print pages. AbreRps
// loads one RPS into the shared cdsRetornoRPS, and Renumera, AnotaGravada and NovaNotaCancelada
// work on whatever it holds. What the later steps need is copied into TNFSeGravada, since the
// dataset is reopened for the next RPS.
extern const DefinicaoTela SelRPSRetorno;

namespace {

// Compared as text with the company's CodigoMunicipio; any other code takes the São Paulo path.
constexpr const char* BarueriRetorno = "3505708";
constexpr const char* HostPadraoNFSe = "https://nfe.prefeitura.sp.gov.br";

std::string TextoRetorno(const TClientDataSet& D, const char* Campo) { return D.FieldByName(Campo).AsString(); }

// Pads the company code to four digits for the ini key, so company 7 keeps its folder under
// "RetornoRPS_0007".
std::string CodigoEmpresaRetorno() {
  char Codigo[16];
  std::snprintf(Codigo, sizeof Codigo, "%04d", KvAmbiente().CodigoEmpresa);
  return Codigo;
}

// An NFS-e stored by the import, for its e-mail and its print page.
struct TNFSeGravada {
  // CodigoRps is what DoLote looks up in the batch list; CodigoNota is the NFS-e number used in
  // the link and the message.
  int64_t CodigoRps = 0, CodigoNota = 0;
  std::string Verificacao;
  std::vector<std::string> Itens, Emails;
};

// The generated parameter form with a memo for the Barueri error file added below its fields, plus
// the remote datasets of the import.
class TSelRPSRetorno : public TTelaGenerica {
public:
  explicit TSelRPSRetorno(TComponent* Dono) : TTelaGenerica(Dono, SelRPSRetorno) {
    ShcEnvioRPS.ChildName = "DMEnvioRPS";
    if (TDMClient* Cliente = DMClient()) ShcEnvioRPS.ParentConnection = &Cliente->SCGeralLoja;
    cdsEmpresas.RemoteServer = cdsRetornoRPS.RemoteServer = cdsSerieRPS.RemoteServer = &ShcEnvioRPS;
    cdsEmpresas.ProviderName = "dspEmpresas";
    cdsEmpresas.Params.CreateParam(TFieldType::ftInteger, "iPkEmpresas");
    cdsRetornoRPS.ProviderName = "dspRetornoRPS";
    cdsRetornoRPS.Params.CreateParam(TFieldType::ftInteger, "iFK_Empresas");
    cdsRetornoRPS.Params.CreateParam(TFieldType::ftInteger, "iCodigoRPS");
    cdsRetornoRPS.Params.CreateParam(TFieldType::ftString, "sSerieRPS");
    // The nested datasets hang on fields of the opened row set, so they are attached after each
    // open. The titles come before the installments, whose field belongs to the titles dataset.
    cdsRetornoRPS.AfterOpen = [this](TClientDataSet& D) {
      cdsItensRetorno.SetDataSetField(&D.FieldByName("QItensRetorno"));
      cdsTitulosReceber.SetDataSetField(&D.FieldByName("QTitulosReceber"));
      cdsParcelasReceber.SetDataSetField(&cdsTitulosReceber.FieldByName("QParcelasReceber"));
      cdsEmailsCliente.SetDataSetField(&D.FieldByName("QEmailsCliente"));
      // NovaNotaCancelada posts rows without a PK, which a required field would refuse.
      D.FieldByName("PK").Required = false;
    };
    cdsSerieRPS.ProviderName = "dspSerieRPS";
    cdsSerieRPS.Params.CreateParam(TFieldType::ftInteger, "iFK_Empresas");
    cdsSerieRPS.Params.CreateParam(TFieldType::ftString, "SerieRPS");
    TDisposicao D(PanelDados(), 110, 8);
    // Starts below the fields generated from the definition, so the memo doesn't cover them.
    D.AbaixoDoConteudo();
    REErrosBarueri = Cria<TKvMemo>(*this, "REErrosBarueri");
    REErrosBarueri->SetReadOnly(true);
    REErrosBarueri->SetHeight(200);
    D.Campo("Mensagens de erros:", *REErrosBarueri, 640);
    PanelDados().SetHeight(D.Altura());
    REErrosBarueri->FinalizaCarga();
    // The form only grows in width; its height is recalculated from the layout plus the button
    // panel.
    SetClientWidth(std::max(ClientWidth(), D.Esquerda() + 16));
    SetClientHeight(D.Altura() + dynamic_cast<TControl&>(*FindComponent("PanelBotoes")).Height());
    auto& Confirma = dynamic_cast<TControl&>(*FindComponent("BtnConfirma"));
    Confirma.OnClick = [this](TComponent*) { Importa(); };
  }

  TKvSharedConnection ShcEnvioRPS;
  TKvClientDataSet cdsEmpresas, cdsRetornoRPS, cdsItensRetorno, cdsTitulosReceber, cdsParcelasReceber,
      cdsEmailsCliente, cdsSerieRPS;
  TKvMemo* REErrosBarueri = nullptr;
  // The RPS codes of the batch, each as 10 digits and ";". Empty means no restriction.
  std::string ListaRps;

  bool Barueri() const { return TextoRetorno(cdsEmpresas, "CodigoMunicipio") == BarueriRetorno; }

  // Opens the company row first, since Barueri() reads it, then fills in the defaults of the
  // parameters.
  void Prepara() {
    cdsEmpresas.Params.ParamByName("iPkEmpresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
    cdsEmpresas.Reabre();
    TKvClientDataSet& P = DataSet();
    // Field values can only be set while the dataset is being edited.
    if (P.State() == TDataSetState::dsBrowse) P.Edit();
    const bool EmBarueri = Barueri();
    // The link and the e-mail text are those of São Paulo's site, so for Barueri both options
    // start as "N" and their boxes are disabled.
    P.FieldByName("EnviarEmail").SetAsString(EmBarueri ? "N" : "S");
    P.FieldByName("ImprimirNFSe").SetAsString(EmBarueri ? "N" : "S");
    for (const char* Nome : {"CBEnviarEmail", "CBImprimirNFSe"})
      if (auto* C = dynamic_cast<TControl*>(FindComponent(Nome))) C->SetEnabled(!EmBarueri);
    // The folder is looked for in three steps: the company's own key, the key common to all
    // companies, then the user's documents folder.
    std::string Pasta = LeIniCliente("Diretorios", "RetornoRPS_" + CodigoEmpresaRetorno());
    if (Pasta.empty()) Pasta = LeIniCliente("Diretorios", "RetornoRPS");
    if (Pasta.empty()) Pasta = PastaMeusDocumentos();
    P.FieldByName("Arquivo").SetAsString(Pasta + "/");
  }

  void Importa();
  // The NFS-e of that RPS, as stored: e-mailed, or its print page opened.
  void UmaNFSe(const std::string& SerieRPS, int CodigoRps, bool Email);

private:
  bool Aplica(const std::vector<TNFSeRetornoRps>& Notas, std::vector<TNFSeGravada>& Gravadas);
  bool AbreRps(int64_t Rps, const std::string& Serie);
  void Renumera(int64_t Novo);
  void AnotaGravada(std::vector<TNFSeGravada>& Gravadas);
  void NovaNotaCancelada(int Serie, int64_t CodigoNota, TDateTime Emissao, TDateTime EmissaoRps, int64_t Rps);
  // RPS 123 is searched as "0000000123;". The fixed width and the closing ";" keep it from
  // matching part of another code, such as 1123, which is listed as "0000001123;".
  bool DoLote(int64_t Rps) const {
    char Codigo[24];
    std::snprintf(Codigo, sizeof Codigo, "%010lld;", static_cast<long long>(Rps));
    return ListaRps.empty() || ListaRps.find(Codigo) != std::string::npos;
  }
  void EnviaEmail(const TNFSeGravada& N);
  std::string Link(const TNFSeGravada& N) const;
};

// Replaces the contents of cdsRetornoRPS with the rows of this RPS and series in the current
// company and stands on the first. Pending changes must be applied before calling it again. False
// means no row was found, but the dataset stays open, which NovaNotaCancelada relies on to append.
bool TSelRPSRetorno::AbreRps(int64_t Rps, const std::string& Serie) {
  TParams& P = cdsRetornoRPS.Params;
  P.ParamByName("iFK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  P.ParamByName("iCodigoRPS").Value = TValor::Inteiro32(static_cast<int>(Rps));
  P.ParamByName("sSerieRPS").Value = TValor::Texto(Serie);
  cdsRetornoRPS.Reabre();
  cdsRetornoRPS.First();
  return !cdsRetornoRPS.IsEmpty();
}

// The first receivable title's document and its installments' take the NFS-e number.
void TSelRPSRetorno::Renumera(int64_t Novo) {
  // Renumbering is a store setting; unless it is "S" the receivables keep their documents.
  if (CampoConfiguracaoLoja("SobrepoeCodigoRPSPorNFSTitulo").AsString() != "S") return;
  cdsTitulosReceber.First();
  if (cdsTitulosReceber.IsEmpty()) return;
  const std::string Documento = RegrasNotaSaida::DocumentoTitulo(
      static_cast<int>(Novo), CampoConfiguracaoLoja("TamanhoNumeroTitulo").AsInteger());
  // Read before the edit overwrites it: the installments are updated from the old document to the
  // new one.
  const std::string Anterior = TextoRetorno(cdsTitulosReceber, "Documento");
  cdsTitulosReceber.Edit();
  cdsTitulosReceber.FieldByName("Documento").SetAsString(Documento);
  cdsTitulosReceber.Post();
  AtualizaDocumentoParcelas(cdsParcelasReceber, Anterior, Documento);
}

// Copies the current invoice with its item descriptions and e-mail addresses. It moves the cursors
// of both nested datasets to their end.
void TSelRPSRetorno::AnotaGravada(std::vector<TNFSeGravada>& Gravadas) {
  TNFSeGravada G;
  G.CodigoRps = cdsRetornoRPS.FieldByName("CodigoRps").AsInteger();
  G.CodigoNota = cdsRetornoRPS.FieldByName("CodigoNota").AsInteger();
  G.Verificacao = TextoRetorno(cdsRetornoRPS, "CodigoVerificacaoNFS");
  for (cdsItensRetorno.First(); !cdsItensRetorno.Eof(); cdsItensRetorno.Next())
    G.Itens.push_back(TextoRetorno(cdsItensRetorno, "DescricaoProduto"));
  for (cdsEmailsCliente.First(); !cdsEmailsCliente.Eof(); cdsEmailsCliente.Next())
    G.Emails.push_back(TextoRetorno(cdsEmailsCliente, "EnderecoInternet"));
  Gravadas.push_back(std::move(G));
}

// Appends a cancelled service invoice to the open cdsRetornoRPS, either for the old number of a
// renumbered NFS-e or for a cancelled one the database doesn't have. It only posts locally; the
// caller applies it.
void TSelRPSRetorno::NovaNotaCancelada(int Serie, int64_t CodigoNota, TDateTime Emissao, TDateTime EmissaoRps,
                                       int64_t Rps) {
  TKvClientDataSet& N = cdsRetornoRPS;
  N.Append();
  N.FieldByName("NotaEmitida").SetAsString("S");
  N.FieldByName("CodigoNota").SetAsInteger(static_cast<int>(CodigoNota));
  N.FieldByName("Fk_SerieNota").SetAsInteger(Serie);
  // A zero date means none is known, and the field is then left unset.
  if (Emissao != 0) N.FieldByName("DataEmissao").SetAsDateTime(Emissao);
  if (EmissaoRps != 0) N.FieldByName("DataEmissaoRPS").SetAsDateTime(EmissaoRps);
  N.FieldByName("CodigoRps").SetAsInteger(static_cast<int>(Rps));
  N.FieldByName("FK_Empresas").SetAsInteger(KvAmbiente().PkEmpresa());
  N.FieldByName("StatusNota").SetAsString("C");
  N.FieldByName("NotaServico").SetAsString("S");
  N.FieldByName("FK_FinalidadeEmissaoNF").SetAsInteger(1);
  N.Post();
}

// Every NFS-e of the file stored in one server transaction; false, with
// nothing stored, when a write fails.
bool TSelRPSRetorno::Aplica(const std::vector<TNFSeRetornoRps>& Notas, std::vector<TNFSeGravada>& Gravadas) {
  TKvClientDataSet& N = cdsRetornoRPS;
  const bool EmBarueri = Barueri();
  const auto Rotulo = [](const TNFSeRetornoRps& F) {
    return "RPS:" + std::to_string(F.NumeroRPS) + " Serie:" + F.SerieRPS;
  };
  // Both loops run inside this transaction, so a failure at the last NFS-e also undoes the first.
  N.IniciaTransacao();
  try {
    for (const TNFSeRetornoRps& F : Notas) {
      // Cancelled entries wait for the second loop; an entry without an RPS number has no invoice
      // to look for.
      if (F.SituacaoNF == "C" || F.NumeroRPS == 0) continue;
      if (!AbreRps(F.NumeroRPS, F.SerieRPS)) {
        Mensagem(Rotulo(F) + " não encontrada e será desconsiderada do arquivo texto.", 1);
        continue;
      }
      if (TextoRetorno(N, "StatusNota") == "C") {
        Mensagem(Rotulo(F) + " só possuem correspondentes canceladas na base e será desconsiderada do arquivo texto.",
                 1);
        continue;
      }
      // Zero here means the invoice had no NFS-e number yet.
      const int64_t Anterior = N.FieldByName("CodigoNota").AsInteger();
      // With 50 stored and 51 in the file, Barueri's entry is passed over without a message, while
      // São Paulo's goes on to be renumbered.
      if (Anterior != 0 && Anterior != F.NumeroNota && EmBarueri) continue;
      // The series and dates are kept before the edit changes the row, because the cancelled row
      // for the old number is built from them.
      const int Serie = N.FieldByName("Fk_SerieNota").AsInteger();
      const TDateTime Emissao = N.FieldByName("DataEmissao").IsNull() ? 0 : N.FieldByName("DataEmissao").AsDateTime();
      const TDateTime EmissaoRps =
          N.FieldByName("DataEmissaoRPS").IsNull() ? 0 : N.FieldByName("DataEmissaoRPS").AsDateTime();
      N.Edit();
      N.FieldByName("NotaEmitida").SetAsString("S");
      N.FieldByName("CodigoNota").SetAsInteger(static_cast<int>(F.NumeroNota));
      N.FieldByName("StatusNota").SetAsString("T");
      // Without a date in the file the stored issue date stays.
      if (F.Data != 0) N.FieldByName("DataEmissao").SetAsDateTime(F.Data);
      N.FieldByName("CodigoVerificacaoNFS").SetAsString(F.CodigoVerificacaoNFS);
      N.Post();
      Renumera(F.NumeroNota);
      // Has to come before NovaNotaCancelada, whose Append makes the new cancelled row the current
      // one.
      AnotaGravada(Gravadas);
      // Renumbered by the municipality: a cancelled row keeps the old number.
      if (Anterior != 0 && Anterior != F.NumeroNota) NovaNotaCancelada(Serie, Anterior, Emissao, EmissaoRps, F.NumeroRPS);
      // Zero tolerates no errors, so any rejected row ends the import. Applying inside the loop is
      // necessary because the next AbreRps reopens the dataset.
      if (N.ApplyUpdates(0) != 0) throw std::runtime_error(N.UltimoErro());
    }
    // Second pass, cancelled entries only. They aren't added to Gravadas, so no e-mail or print
    // page follows for them.
    for (const TNFSeRetornoRps& F : Notas) {
      if (F.SituacaoNF != "C") continue;
      // A stored invoice is cancelled in place, taking the number and, if present, the date from
      // the file.
      if (AbreRps(F.NumeroRPS, F.SerieRPS)) {
        N.Edit();
        N.FieldByName("NotaEmitida").SetAsString("S");
        N.FieldByName("StatusNota").SetAsString("C");
        if (F.Data != 0) N.FieldByName("DataEmissao").SetAsDateTime(F.Data);
        N.FieldByName("CodigoNota").SetAsInteger(static_cast<int>(F.NumeroNota));
        N.Post();
      } else if (!EmBarueri) {
        // The file names the series by its text, while the invoice needs its key, so the series is
        // looked up first. An unknown series drops just this entry, with a message.
        cdsSerieRPS.Params.ParamByName("iFK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
        cdsSerieRPS.Params.ParamByName("SerieRPS").Value = TValor::Texto(F.SerieRPS);
        cdsSerieRPS.Reabre();
        if (cdsSerieRPS.IsEmpty()) {
          Mensagem("Serie:" + F.SerieRPS + " não localizada na \"Tabela de Séries\".\rNota:" +
                       std::to_string(F.NumeroNota) + " com RPS:" + std::to_string(F.NumeroRPS) +
                       " desta série desconsiderada do arquivo texto.",
                   1);
          continue;
        }
        NovaNotaCancelada(cdsSerieRPS.FieldByName("PK").AsInteger(), F.NumeroNota, F.Data, F.DataEmissaoRPS,
                          F.NumeroRPS);
      } else {
        // For Barueri, a cancelled NFS-e with no stored invoice is ignored without a message.
        continue;
      }
      if (N.ApplyUpdates(0) != 0) throw std::runtime_error(N.UltimoErro());
    }
    N.ConfirmaTransacao();
  } catch (const std::exception&) {
    // Undoes every invoice applied so far and replaces the detailed error with one general
    // message. Importa doesn't catch it, so neither e-mails nor print pages are reached.
    N.DesfazTransacao();
    throw std::runtime_error("Erro de gravação do retorno das Notas fiscais Eletrônicas.");
  }
  return true;
}

// The client's ini file may override the host; the CCM, the NFS-e number and the verification code
// identify the document.
std::string TSelRPSRetorno::Link(const TNFSeGravada& N) const {
  std::string Host = LeIniCliente("Client", "HostNFSePrefeitura");
  if (Host.empty()) Host = HostPadraoNFSe;
  return LinkImpressaoNFSe(Host, TextoRetorno(cdsEmpresas, "CCM"), N.CodigoNota, N.Verificacao);
}

// Does nothing when the client has no address or the RPS is outside the batch.
void TSelRPSRetorno::EnviaEmail(const TNFSeGravada& N) {
  if (N.Emails.empty() || !DoLote(N.CodigoRps)) return;
  std::string Para;
  // Every address is ended by ";", so two of them give "a;b;".
  for (const std::string& E : N.Emails) Para += E + ";";
  std::string Host = LeIniCliente("Client", "HostNFSePrefeitura");
  if (Host.empty()) Host = HostPadraoNFSe;
  const std::string Numero = std::to_string(N.CodigoNota);
  std::string Corpo = "Prezado Cliente,\r\rEncaminhamos abaixo os links para impressão da Nota Fiscal eletrônica número " +
                      Numero + ", referente a:\r\r";
  for (const std::string& Item : N.Itens) Corpo += Item + "\r";
  Corpo += "\rPara a emissão da NF-e, acesse o link abaixo:\r\r" + Link(N) +
           " \r\rOu, se preferir, acesse o site da Prefeitura do Município de São Paulo: \r\r" + Host +
           "/verificacao.aspx \r\re informe os dados abaixo:\r\rNúmero da NF-e: " + Numero +
           "\rCód. verificação: " + N.Verificacao + "\rCNPJ: " + TextoRetorno(cdsEmpresas, "CNPJ") +
           "\r\rEm caso de dúvidas favor entrar em contato.\r\rAtenciosamente,\r\r" + TextoRetorno(cdsEmpresas, "Nome");
  // E-mail and site get a line only when filled in; the telephone line is added in either case.
  for (const char* Campo : {"Email", "Site"})
    if (!TextoRetorno(cdsEmpresas, Campo).empty()) Corpo += "\r" + TextoRetorno(cdsEmpresas, Campo);
  Corpo += "\r" + TextoRetorno(cdsEmpresas, "Telefone");
  ChamaEnviaEmail(Para, "", "", "NF-e de Serviço - " + Numero, Corpo, "", true);
}

// Returns quietly when the RPS isn't found. ListaRps is empty when called through UmaNFSeRetorno,
// so DoLote lets the e-mail through.
void TSelRPSRetorno::UmaNFSe(const std::string& SerieRPS, int CodigoRps, bool Email) {
  if (!AbreRps(CodigoRps, SerieRPS)) return;
  std::vector<TNFSeGravada> Uma;
  AnotaGravada(Uma);
  if (Email) EnviaEmail(Uma.front());
  else AbreComProgramaDoSistema(Link(Uma.front()));
}

// Validates the parameters, reads the file, stores its NFS-e and only then sends e-mails or opens
// pages, so those outputs refer to committed data.
void TSelRPSRetorno::Importa() {
  TKvClientDataSet& P = DataSet();
  // Posts what was typed so that validation works on it.
  if (P.State() != TDataSetState::dsBrowse) P.Post();
  if (!ValidaCamposObrigatorios(PanelDados())) {
    // Back to editing, so the user can correct the field and confirm again.
    P.Edit();
    return;
  }
  P.Edit();
  const std::string Arquivo = Utf8::Apara(P.FieldByName("Arquivo").AsString());
  std::string Texto;
  try {
    LeTextoArquivo(Arquivo, Texto);
  } catch (const std::exception&) {
    Mensagem("Erro ao ler arquivo.", 1);
    // Leaves before the folder is remembered, so an unreadable path doesn't replace the last one
    // used.
    return;
  }
  // An error file is only shown in the memo; it changes no invoice.
  if (Arquivo.ends_with(".ERR")) {
    REErrosBarueri->SetText(ErrosRetornoBarueri(Texto));
  } else {
    const std::string CCM = TextoRetorno(cdsEmpresas, "CCM");
    const TLeituraRetornoRps Leitura = Barueri() ? LeRetornoRpsBarueri(Texto, CCM) : LeRetornoRpsSaoPaulo(Texto, CCM);
    for (const std::string& Erro : Leitura.Erros) Mensagem(Erro, 1);
    std::vector<TNFSeGravada> Gravadas;
    // A single reading error keeps the whole file from being stored; Gravadas then stays empty and
    // the loop below does nothing.
    if (Leitura.Erros.empty()) Aplica(Leitura.Notas, Gravadas);
    for (const TNFSeGravada& N : Gravadas) {
      if (P.FieldByName("EnviarEmail").AsString() == "S") EnviaEmail(N);
      if (P.FieldByName("ImprimirNFSe").AsString() == "S" && DoLote(N.CodigoRps)) AbreComProgramaDoSistema(Link(N));
    }
  }
  // Saved under the company's own key, the first one Prepara looks at next time.
  GravaIniCliente("Diretorios", "RetornoRPS_" + CodigoEmpresaRetorno(),
                  std::filesystem::path(Arquivo).parent_path().string());
  Mensagem("Importação finalizada.", 2);
}

namespace CT = CamposTela;

// Works on a copy of the field definition and gives it the control name that FindComponent uses in
// Prepara.
DefinicaoCampo NomeadoRetorno(DefinicaoCampo C, const char* Nome) {
  C.Nome = Nome;
  return C;
}

}  // namespace

// The batch list is set before the form is shown, because the confirm button may start the import
// at any moment from then on.
void AbreSelRPSRetorno(TComponent* Dono, const std::string& ListaRps) {
  const auto Tela = std::make_unique<TSelRPSRetorno>(Dono);
  if (!Tela->Abre(0)) return;
  Tela->ListaRps = ListaRps;
  Tela->Prepara();
  ExibeModal(*Tela);
}

namespace {

// The form is created and opened but never shown. Prepara still runs for the company row that the
// link and the e-mail need.
void UmaNFSeRetorno(TComponent* Dono, const std::string& SerieRPS, int CodigoRps, bool Email) {
  const auto Tela = std::make_unique<TSelRPSRetorno>(Dono);
  if (!Tela->Abre(0)) return;
  Tela->Prepara();
  Tela->UmaNFSe(SerieRPS, CodigoRps, Email);
}

}  // namespace

void AbreSelRPSRetornoEmail(TComponent* Dono, const std::string& SerieRPS, int CodigoRps) {
  UmaNFSeRetorno(Dono, SerieRPS, CodigoRps, true);
}

void AbreSelRPSRetornoImpressao(TComponent* Dono, const std::string& SerieRPS, int CodigoRps) {
  UmaNFSeRetorno(Dono, SerieRPS, CodigoRps, false);
}

extern const DefinicaoTela SelRPSRetorno{
    .Classe = "TSelRPSRetorno",
    .Caption = "Seleção de arquivo para registro de Nota Fiscal Eletrônica",
    .Rotina = "AbreSelRPSRetorno",
    .Argumentos = "pasta, lista de RPS",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {NomeadoRetorno(CT::Obrigatorio(CT::Texto("Arquivo", "Arquivo:", 250, false, 60)), "ECArquivo"),
               NomeadoRetorno(CT::SimNao("EnviarEmail", "Enviar Email"), "CBEnviarEmail"),
               NomeadoRetorno(CT::SimNao("ImprimirNFSe", "Imprimir NF-e", true), "CBImprimirNFSe")},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TSelRPSRetorno(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          // Opened this way there is no batch, so the empty list lets e-mails and pages out for
          // every stored NFS-e.
          AbreSelRPSRetorno(Dono, "");
          return 0;
        },
};
