/*
 * Runs one fiscal document operation per call on a short-lived TOperacoesDFe form. A routine finds
 * its row in a constant table by name and hands ExecutaRotinaDFe a lambda that opens data and
 * calls the form's operation. The row then decides the caption and whether the form, with its log,
 * is shown before the result goes back. Nothing loaded for one call survives to the next, because
 * the form is destroyed with it, so a lambda has to open again what its operation reads.
 * ValidaChaveNFe stands apart: it only checks values and needs no form.
 */
#include "forms/fiscal/RotinasOperacoesDFe.h"

#include <stdexcept>
#include <vector>

#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoes.h"
#include "fiscal/nfe/NFeWebServices.h"
#include "platform/data/Field.h"
#include "platform/data/Valor.h"
#include "platform/interacao/LibMensagem.h"
#include "regras/fiscal/ChaveDFe.h"
#include "regras/fiscal/DistribuicaoDFe.h"

namespace {

constexpr std::string_view CaptionOperacoesDFe = "Operações DF-e";

// Rows are matched by the text of Nome, so a name changed here but not in its routine still
// compiles and fails only when that routine is called. A row without Log gets SeHouver from the
// struct's default, as TransmiteNFe does. Designated initializers must follow the order of the
// fields: Nome, Sufixo, Caption, Log.
constexpr TRotinaDFe Rotinas[] = {
    {.Nome = "SelecionaCertificadoDigital", .Log = TLogRotinaDFe::Nao},
    {.Nome = "ConsultaStatusServicoNFe", .Sufixo = " - Status Serviço da NF-e.", .Log = TLogRotinaDFe::SoComIndicador},
    {.Nome = "ImprimeDanfeNotaSaida", .Log = TLogRotinaDFe::Nao},
    {.Nome = "ImprimeDanfeNotaEntrada", .Log = TLogRotinaDFe::Nao},
    {.Nome = "ImprimeDanfesSelecionadas", .Log = TLogRotinaDFe::Nao},
    {.Nome = "EnviaEmailDanfe", .Log = TLogRotinaDFe::Nao},
    {.Nome = "EnviaEmailCCe", .Log = TLogRotinaDFe::Nao},
    {.Nome = "ImprimeCCe", .Log = TLogRotinaDFe::Nao},
    {.Nome = "ImprimeInutilizacao", .Log = TLogRotinaDFe::Nao},
    // Shown by the direct e-mail itself.
    {.Nome = "CompactaArquivosXML", .Log = TLogRotinaDFe::Nao},
    {.Nome = "TransmiteLoteNFe", .Sufixo = " - Transmissão de NF-e"},
    {.Nome = "TransmiteNFe", .Sufixo = " - Transmissão de NF-e"},
    {.Nome = "TransmiteLoteDPEC", .Sufixo = " - Transmissão de NF-e", .Log = TLogRotinaDFe::Nao},
    {.Nome = "LeAprovacaoNFe", .Sufixo = " - Le Aprovação de NF-e"},
    {.Nome = "ConsultaNFe", .Sufixo = " - Consulta de NF-e", .Log = TLogRotinaDFe::SoComIndicador},
    {.Nome = "TransmiteCCe", .Sufixo = " - Transmissão de CC-e"},
    {.Nome = "RecriaXMLNFeAprovada", .Sufixo = " - Recria Arquivo XML da NF-e"},
    {.Nome = "ConsultaNFeRecebida", .Sufixo = " - Consulta de NF-e Recebida"},
    {.Nome = "LeAprovacaoCCe", .Sufixo = " - Le Aprovação de CC-e"},
    {.Nome = "CancelaNFe", .Sufixo = " - Cancelamento de NF-e."},
    {.Nome = "InutilizaNumeracaoNFe", .Sufixo = " - Inutilização de NF-e."},
    {.Nome = "ConsultaStatusMDFe", .Caption = "MDF-e - Consulta Status do Serviço", .Log = TLogRotinaDFe::Sempre},
    {.Nome = "TransmiteMDFe", .Caption = "MDF-e - Transmissão", .Log = TLogRotinaDFe::Sempre},
    {.Nome = "ConsultaMDFe", .Caption = "MDF-e - Consulta", .Log = TLogRotinaDFe::Sempre},
    {.Nome = "EncerraMDFe", .Caption = "MDF-e - Encerramento", .Log = TLogRotinaDFe::Sempre},
    {.Nome = "CancelaMDFe", .Caption = "MDF-e - Cancelamento", .Log = TLogRotinaDFe::Sempre},
    {.Nome = "ImprimeDamdfe", .Caption = "MDF-e - Impressão do DAMFE", .Log = TLogRotinaDFe::Nao},
    {.Nome = "TransmiteGNRE", .Caption = "GNRE - Transmite GNRE.", .Log = TLogRotinaDFe::Sempre},
    {.Nome = "ImprimeGNRE", .Caption = "GNRE - Imprimir GNRE.", .Log = TLogRotinaDFe::Nao},
    {.Nome = "ConsultaConfigUFGNRE", .Caption = "GNRE - Consulta Configuração da UF.", .Log = TLogRotinaDFe::Sempre},
    {.Nome = "ConsultaDistribuicaoDFe", .Caption = "Consulta Distribuição de DF-e", .Log = TLogRotinaDFe::Nao},
    {.Nome = "ManifestaDFeDistribuido", .Caption = "Manistação de DF-e"},
    {.Nome = "ManifestaDFePorChave", .Caption = "Manistação de DF-e"},
    {.Nome = "ConsultaDFePorNSU", .Caption = "Consulta DF-e", .Log = TLogRotinaDFe::Nao},
    {.Nome = "MontaCaminhoXMLNFeRecebida", .Log = TLogRotinaDFe::Nao},
};

}  // namespace

const TRotinaDFe& RotinaDFe(std::string_view Nome) {
  // A linear search in which the first match wins, so a second row with the same name would never
  // be used. The returned reference stays valid because the table has static storage.
  for (const TRotinaDFe& Rotina : Rotinas)
    if (Rotina.Nome == Nome) return Rotina;
  // The row is looked up while the arguments of ExecutaRotinaDFe are evaluated, so an unknown name
  // raises before any form is created.
  throw std::logic_error("Rotina de operações DF-e desconhecida: " + std::string(Nome));
}

// Caption wins over Sufixo, which is ignored when both are filled. "TransmiteNFe" gives "Operações
// DF-e - Transmissão de NF-e", "ConsultaMDFe" gives just "MDF-e - Consulta", and a row with
// neither, such as "ImprimeCCe", gives the bare "Operações DF-e".
std::string CaptionRotinaDFe(const TRotinaDFe& Rotina) {
  if (!Rotina.Caption.empty()) return std::string(Rotina.Caption);
  return std::string(CaptionOperacoesDFe) + std::string(Rotina.Sufixo);
}

// Only SoComIndicador looks at Indicador. With a filled log, a ConsultaNFe row answers true for
// Indicador true and false for Indicador false; with an empty log it answers false either way.
// Sempre shows the form even when the log is empty.
bool MostraLogRotinaDFe(const TRotinaDFe& Rotina, const std::string& Log, bool Indicador) {
  switch (Rotina.Log) {
    case TLogRotinaDFe::Sempre: return true;
    case TLogRotinaDFe::Nao: return false;
    case TLogRotinaDFe::SoComIndicador: return Indicador && !Log.empty();
    // Leaves the switch for the final return, where the log alone decides. There is no default
    // label, so a compiler can warn when a new enumerator is not handled here.
    case TLogRotinaDFe::SeHouver: break;
  }
  return !Log.empty();
}

void ExibeLogRotinaDFe(TOperacoesDFe& Form, const TRotinaDFe& Rotina, bool Indicador) {
  // The memo is read here, after the operation has run, so it holds what that operation wrote.
  // ExecutaRotinaDFe has already stored the result by then, and closing the form does not change
  // it. An operation that raises never gets this far, so its log is not shown.
  if (MostraLogRotinaDFe(Rotina, Form.mmDFe->Text(), Indicador)) ExibeModal(Form);
}

bool ValidaChaveNFe(std::string_view Chave, std::string_view SiglaUF, std::string_view Cnpj, TDateTime Emissao,
                    int Modelo, int Serie, int Numero) {
  // The list of reasons is itself the verdict: empty means that the key fits, and otherwise all
  // the reasons go into one message instead of one message each.
  const std::vector<std::string> Motivos = MotivosErroChaveNFe(Chave, SiglaUF, Cnpj, Emissao, Modelo, Serie, Numero);
  if (Motivos.empty()) return true;
  Mensagem(MensagemErroChaveNFe(Motivos), 1);
  return false;
}

void SelecionaCertificadoDigital(TComponent* Dono, std::string& NumeroSerie) {
  // The assignment happens only after the routine returns, so an exception leaves the caller's
  // NumeroSerie as it was.
  NumeroSerie = ExecutaRotinaDFe(Dono, RotinaDFe("SelecionaCertificadoDigital"), [](TOperacoesDFe& Form) {
    Form.cdsEmpresa.Reabre();
    return Form.SelecionaCertificado();
  });
}

bool ConsultaStatusServicoNFe(TComponent* Dono, TdfTipoEmissao FormaEmissao, bool MostraLog) {
  return ExecutaRotinaDFe(
      Dono, RotinaDFe("ConsultaStatusServicoNFe"),
      [FormaEmissao](TOperacoesDFe& Form) {
        Form.cdsEmpresa.Reabre();
        // The caller's choice between the two SVC services is not passed on: teSVCAN and teSVCRS
        // both become whatever ContingenciaSVC answers. Any other emission form goes through
        // unchanged.
        const bool SVC = FormaEmissao == teSVCAN || FormaEmissao == teSVCRS;
        return Form.ConsultaStatusServico(SVC ? Form.ContingenciaSVC() : FormaEmissao);
      },
      MostraLog);
}

void ImprimeDanfeNotaSaida(TComponent* Dono, int PkNota) {
  ExecutaRotinaDFe(Dono, RotinaDFe("ImprimeDanfeNotaSaida"), [PkNota](TOperacoesDFe& Form) {
    // Must come first: ImprimeDanfeNotaCarregada takes no key and prints the invoice that is
    // loaded in the form.
    Form.AbreNotaFiscal(PkNota);
    Form.ImprimeDanfeNotaCarregada();
  });
}

void ImprimeDanfeNotaEntrada(TComponent* Dono, int PkNFEntrada) {
  ExecutaRotinaDFe(Dono, RotinaDFe("ImprimeDanfeNotaEntrada"), [PkNFEntrada](TOperacoesDFe& Form) {
    Form.cdsEmpresa.Reabre();
    // The key has to be set before Reabre, since the parameter takes effect when the data set
    // opens. ImprimeDanfeNFEntrada receives no key and depends on this row.
    Form.cdsNFEntrada.Params.ParamByName("iPk").Value = TValor::Inteiro32(PkNFEntrada);
    Form.cdsNFEntrada.Reabre();
    Form.ImprimeDanfeNFEntrada();
  });
}

void ImprimeDanfesSelecionadas(TComponent* Dono, int PkSerie, int NotaInicial, TDateTime DataInicial,
                               TDateTime DataFinal, int NotaFinal) {
  // Capturing by reference works here and in the routines below because ExecutaRotinaDFe runs the
  // lambda before it returns and does not keep it.
  ExecutaRotinaDFe(Dono, RotinaDFe("ImprimeDanfesSelecionadas"), [&](TOperacoesDFe& Form) {
    Form.ImpressaoConfigurada = false;
    Form.AbreNotasSelecionadas(PkSerie, NotaInicial, DataInicial, DataFinal, NotaFinal);
    // The cursor of cdsNFsTransmitir drives the loop, so work done inside must not move it. No
    // result is checked between invoices; only an exception ends the run early.
    for (Form.cdsNFsTransmitir.First(); !Form.cdsNFsTransmitir.Eof(); Form.cdsNFsTransmitir.Next()) {
      Form.AbreNotaFiscal(Form.cdsNFsTransmitir.FieldByName("Pk").AsInteger());
      Form.ImprimeDanfeNotaCarregada();
      // Set after the first print, so three invoices are printed with the flag at false, true and
      // true. Setting it before the loop would skip the set-up for the first one as well.
      Form.ImpressaoConfigurada = true;
    }
  });
}

void EnviaEmailDanfe(TComponent* Dono, int PkNota) {
  ExecutaRotinaDFe(Dono, RotinaDFe("EnviaEmailDanfe"), [PkNota](TOperacoesDFe& Form) {
    Form.AbreNotaFiscal(PkNota);
    Form.EnviaEmailDanfeNota();
  });
}

void EnviaEmailCCe(TComponent* Dono, int PkCarta) {
  ExecutaRotinaDFe(Dono, RotinaDFe("EnviaEmailCCe"), [PkCarta](TOperacoesDFe& Form) {
    // The two arguments are alternative keys, the letter's own or its invoice's, with 0 for the
    // one not used. LeAprovacaoCCe fills them the other way round.
    Form.AbreCartaCorrecao(PkCarta, 0);
    Form.EnviaEmailCCeCarregada();
  });
}

void ImprimeCCe(TComponent* Dono, int PkCarta) {
  ExecutaRotinaDFe(Dono, RotinaDFe("ImprimeCCe"), [PkCarta](TOperacoesDFe& Form) {
    Form.AbreCartaCorrecao(PkCarta, 0);
    Form.ImprimeOuEnviaCCe(false, false);
  });
}

void ImprimeInutilizacao(TComponent* Dono, int PkSerie, int NotaInicial, int NotaFinal) {
  ExecutaRotinaDFe(Dono, RotinaDFe("ImprimeInutilizacao"), [=](TOperacoesDFe& Form) {
    // Loads the voided range that the next call prints, as that call takes no arguments.
    Form.AbreInutilizacao(PkSerie, NotaInicial, NotaFinal);
    Form.ImprimeFormularioInutilizacao();
  });
}

void CompactaArquivosXML(TComponent* Dono, int Cliente, bool ComXML, TDateTime DataInicial, TDateTime DataFinal,
                         bool ComDanfe, bool Email, const std::string& Pasta) {
  ExecutaRotinaDFe(Dono, RotinaDFe("CompactaArquivosXML"), [&](TOperacoesDFe& Form) {
    Form.cdsEmpresa.Reabre();
    // These three fields are inputs of the generation besides its arguments, so they must be
    // filled before GeraArquivosCompactados is called.
    Form.EnviaEmailDireto = EnviaEmailDiretoIni();
    // Only the initial date counts: a period from 20 January to 10 February 2024 is labelled
    // 01/2024.
    Form.MesReferencia = FormatDateTime("mm/yyyy", DataInicial);
    Form.ClienteArquivos = Cliente;
    // The final date is passed before the initial one. Both have the same type, so the compiler
    // would not notice an exchange.
    Form.GeraArquivosCompactados(Cliente, ComXML, Pasta, Email, ComDanfe, DataFinal, DataInicial);
  });
}
bool TransmiteNFe(TComponent* Dono, int PkNota, TdfTipoEmissao FormaEmissao, bool Imprime) {
  return ExecutaRotinaDFe(Dono, RotinaDFe("TransmiteNFe"), [&](TOperacoesDFe& Form) {
    // TransmiteNotaCarregada gets no key, so the invoice must be loaded before it is called.
    Form.AbreNotaFiscal(PkNota);
    return Form.TransmiteNotaCarregada(FormaEmissao, Imprime);
  });
}

bool TransmiteLoteNFe(TComponent* Dono, int PkSerie, int NotaInicial, TDateTime DataInicial, TDateTime DataFinal,
                      int NotaFinal, TdfTipoEmissao FormaEmissao, bool Imprime) {
  return ExecutaRotinaDFe(Dono, RotinaDFe("TransmiteLoteNFe"), [&](TOperacoesDFe& Form) {
    Form.AbreNotasSelecionadas(PkSerie, NotaInicial, DataInicial, DataFinal, NotaFinal);
    // One form serves the whole batch, so the log is shown at most once, after the last invoice
    // tried. With invoices 10, 11 and 12 selected and 11 failing, 10 and 11 are tried, 12 is not,
    // and the result is false.
    return ExecutaLoteDFe(Form.cdsNFsTransmitir, [&] {
      // Each row of the selection gives only a key here; the invoice itself is loaded anew before
      // it is sent, or the previous one would be sent again.
      Form.AbreNotaFiscal(Form.cdsNFsTransmitir.FieldByName("PK").AsInteger());
      return Form.TransmiteNotaCarregada(FormaEmissao, Imprime);
    });
  });
}

bool TransmiteLoteDPEC(TComponent* Dono, int PkSerie, int NotaInicial, TDateTime DataInicial, TDateTime DataFinal,
                       int NotaFinal) {
  return ExecutaRotinaDFe(Dono, RotinaDFe("TransmiteLoteDPEC"), [&](TOperacoesDFe& Form) {
    Form.AbreNotasSelecionadas(PkSerie, NotaInicial, DataInicial, DataFinal, NotaFinal);
    // Stops at the first failure like TransmiteLoteNFe. As this row's rule is Nao, the caller has
    // only the returned value to go by and must tell the user itself.
    return ExecutaLoteDFe(Form.cdsNFsTransmitir, [&] {
      Form.AbreNotaFiscal(Form.cdsNFsTransmitir.FieldByName("PK").AsInteger());
      return Form.TransmiteNotaDPEC();
    });
  });
}

bool LeAprovacaoNFe(TComponent* Dono, int PkNota, bool Imprime) {
  return ExecutaRotinaDFe(Dono, RotinaDFe("LeAprovacaoNFe"), [&](TOperacoesDFe& Form) {
    Form.cdsEmpresa.Reabre();
    return Form.LeAprovacaoNota(PkNota, Imprime);
  });
}

// Shares the "ConsultaNFe" row but passes false as Indicador, so the form never appears and the
// answer travels in the returned struct instead.
TConsultaChaveNFe ConsultaChaveNFe(TComponent* Dono, const std::string& Chave, int PkNota) {
  try {
    return ExecutaRotinaDFe(
        Dono, RotinaDFe("ConsultaNFe"),
        [&](TOperacoesDFe& Form) {
          Form.cdsEmpresa.Reabre();
          const bool Sucesso = Form.ConsultaSituacaoNFe(Chave, "", PkNota);
          // This refers to data inside the form, which is destroyed when ExecutaRotinaDFe returns.
          // The answer is therefore built within the lambda, with Motivo as a string of its own.
          // Status 100 with the reason "Autorizado o uso da NF-e" gives "100 - Autorizado o uso da
          // NF-e".
          const TNFeConsulta& Consulta = Form.NFe.Servicos().Consulta;
          return TConsultaChaveNFe{RespostaChaveNFe(Sucesso, Consulta.cStat),
                                   std::to_string(Consulta.cStat) + " - " + Consulta.xMotivo};
        },
        false);
  } catch (const std::exception& Erro) {
    // Unlike the other routines, this one turns an exception into an answer, so callers must test
    // for Falhou rather than catch. The form is already gone at this point.
    return {TRespostaChaveNFe::Falhou, Erro.what()};
  }
}

bool TransmiteCCe(TComponent* Dono, int PkCarta) {
  return ExecutaRotinaDFe(Dono, RotinaDFe("TransmiteCCe"),
                          [&](TOperacoesDFe& Form) { return Form.TransmiteCCeCarregada(PkCarta); });
}

bool RecriaXMLNFeAprovada(TComponent* Dono, int PkNota) {
  return ExecutaRotinaDFe(Dono, RotinaDFe("RecriaXMLNFeAprovada"), [&](TOperacoesDFe& Form) {
    Form.cdsEmpresa.Reabre();
    return Form.RecriaXMLAprovado(PkNota);
  });
}

bool ConsultaNFeRecebida(TComponent* Dono, int PkNFEntrada) {
  return ExecutaRotinaDFe(Dono, RotinaDFe("ConsultaNFeRecebida"), [&](TOperacoesDFe& Form) {
    Form.cdsEmpresa.Reabre();
    // ConsultaSituacaoNFeRecebida has no key argument: the incoming invoice it works on is the one
    // opened here.
    Form.cdsNFEntrada.Params.ParamByName("iPk").Value = TValor::Inteiro32(PkNFEntrada);
    Form.cdsNFEntrada.Reabre();
    return Form.ConsultaSituacaoNFeRecebida();
  });
}

bool LeAprovacaoCCe(TComponent* Dono, int PkNota, int Sequencia) {
  return ExecutaRotinaDFe(Dono, RotinaDFe("LeAprovacaoCCe"), [&](TOperacoesDFe& Form) {
    // Opens by invoice, with 0 in the place of the letter's key, because Sequencia and not a key
    // tells which letters to read back.
    Form.AbreCartaCorrecao(0, PkNota);
    return Form.LeAprovacaoCartaCorrecao(Sequencia);
  });
}

bool CancelaNFe(TComponent* Dono, int PkNota, const std::string& Justificativa) {
  return ExecutaRotinaDFe(Dono, RotinaDFe("CancelaNFe"), [&](TOperacoesDFe& Form) {
    Form.cdsEmpresa.Reabre();
    return Form.CancelaNota(PkNota, Justificativa);
  });
}

bool InutilizaNumeracaoNFe(TComponent* Dono, int PkSerie, int Modelo, int Serie, int Ano, int NotaInicial,
                           int NotaFinal, const std::string& Justificativa) {
  return ExecutaRotinaDFe(Dono, RotinaDFe("InutilizaNumeracaoNFe"), [&](TOperacoesDFe& Form) {
    Form.AbreInutilizacao(PkSerie, NotaInicial, NotaFinal);
    // Six int arguments stand in a row, so two exchanged ones would compile. PkSerie is the key of
    // the series record and Serie a separate value; the range is the same one given to
    // AbreInutilizacao.
    return Form.InutilizaNumeracao(PkSerie, Modelo, Serie, Ano, NotaInicial, NotaFinal, Justificativa);
  });
}

bool ConsultaNFe(TComponent* Dono, const std::string& Chave, const std::string& UF, int PkNota, bool MostraLog) {
  // Both conditions must hold for the form to appear: MostraLog true and a log with text. The
  // result is returned either way.
  return ExecutaRotinaDFe(
      Dono, RotinaDFe("ConsultaNFe"),
      [&](TOperacoesDFe& Form) {
        Form.cdsEmpresa.Reabre();
        return Form.ConsultaSituacaoNFe(Chave, UF, PkNota);
      },
      MostraLog);
}

bool ConsultaStatusMDFe(TComponent* Dono, bool MostraErro) {
  return ExecutaRotinaDFe(Dono, RotinaDFe("ConsultaStatusMDFe"), [&](TOperacoesDFe& Form) {
    Form.cdsEmpresa.Reabre();
    // MostraErro reaches only the operation. The form is shown whatever its value, because the
    // row's rule is Sempre.
    return Form.ConsultaStatusServicoMDFe(MostraErro);
  });
}

bool TransmiteMDFe(TComponent* Dono, int PkMDF, bool Imprime) {
  return ExecutaRotinaDFe(Dono, RotinaDFe("TransmiteMDFe"), [&](TOperacoesDFe& Form) {
    // TransmiteMDFeCarregado takes no key and sends the manifest opened here.
    Form.AbreMDF(PkMDF);
    return Form.TransmiteMDFeCarregado(Imprime);
  });
}

bool ConsultaMDFe(TComponent* Dono, const std::string& Chave, int PkMDF) {
  return ExecutaRotinaDFe(Dono, RotinaDFe("ConsultaMDFe"), [&](TOperacoesDFe& Form) {
    Form.cdsEmpresa.Reabre();
    return Form.ConsultaSituacaoMDFe(Chave, PkMDF);
  });
}

bool EncerraMDFe(TComponent* Dono, int PkMDF, int CodigoMunicipio, TDateTime DataEncerramento) {
  // With the rule Sempre, a false result also shows the form, and the caller gets its answer only
  // once the user has closed it.
  return ExecutaRotinaDFe(Dono, RotinaDFe("EncerraMDFe"), [&](TOperacoesDFe& Form) {
    return Form.EncerraManifesto(PkMDF, CodigoMunicipio, DataEncerramento);
  });
}

bool CancelaMDFe(TComponent* Dono, int PkMDF, const std::string& Justificativa) {
  return ExecutaRotinaDFe(Dono, RotinaDFe("CancelaMDFe"), [&](TOperacoesDFe& Form) {
    return Form.CancelaManifesto(PkMDF, Justificativa);
  });
}

bool ImprimeDamdfe(TComponent* Dono, int PkMDF) {
  ExecutaRotinaDFe(Dono, RotinaDFe("ImprimeDamdfe"), [&](TOperacoesDFe& Form) {
    Form.AbreMDF(PkMDF);
    Form.ImprimeDamdfeCarregado(false);
  });
  // Reached after a completed print as well, so false is no sign of failure here.
  return false;
}
bool TransmiteGNRE(TComponent* Dono, int PkNota, const TValoresGNRE& Valores) {
  return ExecutaRotinaDFe(Dono, RotinaDFe("TransmiteGNRE"), [&](TOperacoesDFe& Form) {
    Form.cdsEmpresa.Reabre();
    // The guides are opened on key 0, not on PkNota: iPk is a guide's key, while the invoice's key
    // goes to TransmiteGuiaGNRE as an argument.
    Form.cdsGNRE.Params.ParamByName("iPk").Value = TValor::Inteiro32(0);
    Form.cdsGNRE.Reabre();
    return Form.TransmiteGuiaGNRE(PkNota, Valores);
  });
}

void ImprimeGNRE(TComponent* Dono, int PkGNRE) {
  ExecutaRotinaDFe(Dono, RotinaDFe("ImprimeGNRE"), [&](TOperacoesDFe& Form) {
    Form.cdsEmpresa.Reabre();
    Form.ImprimeGuiaGNRE(PkGNRE);
  });
}

bool ConsultaConfigUFGNRE(TComponent* Dono, const std::string& UF, int Receita) {
  return ExecutaRotinaDFe(Dono, RotinaDFe("ConsultaConfigUFGNRE"), [&](TOperacoesDFe& Form) {
    Form.cdsEmpresa.Reabre();
    return Form.ConsultaConfiguracaoUFGNRE(UF, Receita);
  });
}

void ConsultaDistribuicaoDFe(TComponent* Dono, const std::string& NSU) {
  // The lambda returns nothing and the row is Nao, so this routine hands no outcome back; an
  // exception from the operation still reaches the caller.
  ExecutaRotinaDFe(Dono, RotinaDFe("ConsultaDistribuicaoDFe"), [&](TOperacoesDFe& Form) {
    Form.cdsEmpresa.Reabre();
    Form.BuscaDocumentosDistribuidos(NSU);
  });
}

bool ManifestaDFeDistribuido(TComponent* Dono, int PkDocumento, int Tipo, std::string& CaminhoXML) {
  return ExecutaRotinaDFe(Dono, RotinaDFe("ManifestaDFeDistribuido"), [&](TOperacoesDFe& Form) {
    Form.cdsEmpresa.Reabre();
    // CaminhoXML is the caller's own string, passed on by reference, so the path comes back beside
    // the result and not in it.
    return Form.ManifestaDocumentoDistribuido(PkDocumento, Tipo, CaminhoXML);
  });
}

bool ManifestaDFePorChave(TComponent* Dono, const std::string& Chave, int Tipo) {
  return ExecutaRotinaDFe(Dono, RotinaDFe("ManifestaDFePorChave"), [&](TOperacoesDFe& Form) {
    Form.cdsEmpresa.Reabre();
    return Form.ManifestaDocumentoPorChave(Chave, Tipo);
  });
}

std::string ConsultaDFePorNSU(TComponent* Dono, int PkDocumento) {
  return ExecutaRotinaDFe(Dono, RotinaDFe("ConsultaDFePorNSU"), [&](TOperacoesDFe& Form) {
    Form.cdsEmpresa.Reabre();
    return Form.BaixaDocumentoPorNSU(PkDocumento);
  });
}

std::string MontaCaminhoXMLNFeRecebida(TComponent* Dono, const std::string& Chave) {
  return ExecutaRotinaDFe(Dono, RotinaDFe("MontaCaminhoXMLNFeRecebida"), [&](TOperacoesDFe& Form) {
    Form.cdsEmpresa.Reabre();
    // Not a recursive call: the first argument is a directory string, which selects the overload
    // without a TComponent owner. The directory comes from the company row, so cdsEmpresa must be
    // open before this.
    return MontaCaminhoXMLNFeRecebida(Form.cdsEmpresa.FieldByName("DiretorioArquivosXMLEntrada").AsString(), Chave);
  });
}
