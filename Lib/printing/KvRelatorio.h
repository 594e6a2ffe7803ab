#pragma once
// The text report component: every report form and printing routine runs
// its printout through one TKvRelatorio. It asks for the destination in the
// set-up dialog, starts the document on the dispatcher, prints the standard
// header, breaks pages at the footer line, shows the cancel window while the
// body runs, and afterwards shows the produced file or e-mails it. Without a
// print queue a run for the printer goes to the report viewer.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/DataHora.h"
#include "platform/report/Documento.h"
#include "platform/ui/Classes.h"

class TLibConfigImpressao;
class TLibCancelaImpressao;

// The e-mail routine: To, CC and BCC (";" between addresses), silent flag,
// attachments (one file a line, CR LF between), body, subject.
using TEnviaEmail = std::function<void(const std::string& Para, const std::string& Copia,
                                       const std::string& CopiaOculta, bool Silencioso, const std::string& Anexos,
                                       const std::string& Corpo, const std::string& Assunto)>;
// Put in use by the program (empty: none); answers the one it replaces.
// Without one the e-mail destination is not offered.
TEnviaEmail InstalaEnviaEmail(TEnviaEmail Rotina);
bool EnvioEmailDisponivel();

// A folder of the user's own (owner-only rights) for the files made for
// preview and e-mail; made once per run of the program.
std::string PastaTemporariaUsuario();

// The address of the report viewer's download page, written into e-mails
// that carry a report file: "EnderecoKovraReader" of the settings' section
// "Client".
std::string EnderecoDownloadLeitor();

// The extension of a run's file (the save dialog's default): a text run is
// "txt" (a PDF when e-mailed); a graphical run e-mailed takes the station's
// type (TipoEstacao, any case) and is a PDF when that type is text or empty.
std::string ExtensaoArquivoRelatorio(int Modo, bool ParaEmail, const std::string& TipoEstacao);

class TKvRelatorio : public TComponent {
  KV_CLASSE
public:
  explicit TKvRelatorio(TComponent* AOwner);
  ~TKvRelatorio() override;

  std::string TituloCabecalho;
  std::string NomeFilaImpressao;
  std::string AssuntoEmail;
  TDateTime Data = 0;  // 0: today when a copy starts
  std::uint16_t LinhaInicialCabecalho = 0;
  std::uint16_t LinhaRodape = 64;
  std::uint16_t LinhasAReservar = 1;
  std::uint16_t LinhasResevarRodape = 0;
  std::uint16_t NumeroPrimeiraPagina = 1;
  std::uint16_t Copias = 1;
  bool ImpressaoObrigatoria = false;
  bool CabecalhoPadrao = true;
  bool RodapePadrao = true;
  bool PermiteIntervalo = true;
  bool PermiteCopias = true;
  bool PermiteCompactar = true;
  bool Compacta = true;
  bool ImprimeApenasSelecao = false;
  bool MultiplasFilas = false;
  bool Relatorio132Colunas = true;
  bool UsaTelaConfiguracao = true;
  bool ForcaEjectFimRelatorio = true;
  bool SomenteEmail = false;
  // Printer commands (thermal labels): without a print queue the run stops
  // with a message instead of going to the report viewer.
  bool ImpressaoBruta = false;
  std::string OutrosAnexosEmail;  // ";" between files
  std::string CorpoEmail;
  std::function<void()> RotinaImpressao;
  std::function<void()> CabecalhoUsuario;
  std::function<void()> RodapeUsuario;
  std::function<void(bool& lInterrompe)> OnBeforeReset;
  std::function<void()> OnAfterReset;
  std::function<void(std::string& sEmail, std::string& sEmailCC, std::string& sEmailCCO)> OnInputEmail;

  bool Paisagem = false;
  bool ReiniciaImpressora = true;
  bool SemConfiguracao = false;
  bool Exportacao = false;
  bool PerguntaArquivo = true;
  std::string ArquivoRelatorio;
  bool ParaArquivo = false, Visualizar = false, ParaEmail = false;
  std::string Email, EmailCC, EmailCCO;
  std::string TextoCabecalhoEmpresa;  // cleared after every run
  // The cancel window while a run goes on.
  TLibCancelaImpressao* CancelaImpressao() const { return FCancelaImpressao.get(); }

  // Answers true when the body ran to its end.
  bool Imprime();
  // The set-up step alone; true when confirmed or not needed.
  bool ConfiguraImpressao();

protected:
  bool Prepara();
  // The dispatcher's preview flag for a run to the printer without a print
  // queue; false, with the message, for printer commands.
  bool DefinePrevia();
  void PreencheConfiguracao(TLibConfigImpressao& Config);
  void LeConfiguracao(const TLibConfigImpressao& Config);
  void LigaEventos();
  bool IniciaCopia(int Copia);
  bool InicioPagina();
  void ImprimeCabecalho();
  void QuebraPagina(bool& Para);
  bool ImprimeRodape();
  void VerificaCancelamento(bool& Cancela);
  void MostraLinha();
  void MostraPagina();
  bool PedeArquivo();
  void Encerra();
  void MostraArquivo();
  void MostraPrevias();
  void EnviaPorEmail();

private:
  std::unique_ptr<TLibCancelaImpressao> FCancelaImpressao;
  // The pages of a preview run, shown when the run has ended.
  std::vector<std::pair<Rel::TDocumento, std::string>> FPrevias;
  std::string FArquivosGerados;
  bool FPaginaFechada = false;
  bool FQuebrando = false;  // a footer and page end in progress
};
