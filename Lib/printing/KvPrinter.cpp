#include "Lib/printing/KvPrinter.h"

#include "Lib/controls/KvInterpretador.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/printing/KvRave.h"
#include "Lib/printing/KvRaveEtiquetas.h"
#include "Lib/printing/KvRaveForm.h"
#include "Lib/printing/SaidaDocumento.h"
#include "Lib/printing/SaidaFiscal.h"
#include "platform/base/Codificacao.h"
#include "platform/base/Texto.h"
#include "platform/funcoes/LibFuncoesArquivo.h"
#include "platform/os/IniFile.h"
#include "platform/print/TrabalhoBruto.h"

namespace {

// Text files are written 4,096 characters at a time.
constexpr size_t TamanhoBuffer = 4096;

std::string Esc(const char* Texto) { return std::string("\x1B") + Texto; }

}  // namespace

const TCodigosEscape& CodigosDoDriver(int Driver) {
  static const TCodigosEscape Matricial{
      "\x1B\x40",         "\x0F",         "\x12",         std::string("\x1BW\x01", 3), std::string("\x1BW\x00", 3),
      std::string("\x1B-\x01", 3), std::string("\x1B-\x00", 3), "\x1BG",  "\x1BH",
      "\x1B\x34",         "\x1B\x35",     std::string("\x1Bx\x01", 3), std::string("\x1Bx\x00", 3), "\x1B\x32",
      "\x1B\x30"};
  static const TCodigosEscape Driver6{"\x18",     "\x1D",     "\x1E",         "\x1F",         "\x1E",
                                      "\x1B\x43", "\x1B\x44", "\x1B\x48",     "\x1B\x49",     "\x1B\x21\x2F",
                                      "\x1B\x21\x2A", "\x1B\x31", "\x1B\x30", "\x1B\x36",     "\x1B\x38"};
  static const TCodigosEscape Driver4{Esc("&l7C"),  Esc("(s16.67H"), Esc("(s10H"), Esc("(s24S"), Esc("(s0S"),
                                      Esc("&d0D"),  Esc("&d@"),      Esc("(s3B"),  Esc("(s0B"),  Esc("(s24S"),
                                      Esc("(s0S"),  Esc("(s24S"),    Esc("(s0S"),  Esc("&l7C"),  Esc("&l8D")};
  static const TCodigosEscape Driver3{Esc("&l7C"),  Esc("&k2S"),  Esc("&k0S"),  Esc("(s24S"), Esc("(s0S"),
                                      Esc("&d0D"),  Esc("&d@"),   Esc("(s3B"),  Esc("(s0B"),  Esc("(s24S"),
                                      Esc("(s0S"),  Esc("(s24S"), Esc("(s0S"),  Esc("&l7C"),  Esc("&l8D")};
  switch (Driver) {
    case 6: return Driver6;
    case 4: return Driver4;
    case 3:
    case 5: return Driver3;
    default: return Matricial;
  }
}

namespace {

const char* const CausasSpooler =
    ".\rPossiveis causas:\r1-Sistema de segurança que bloqueie seu acesso(NIS)\r2-Problema no cabo de rede\r"
    "3-Computador destino desligado\r4-Definição da impressora no sistema com problemas.";

// Cut before the first comma, leading blanks removed.
std::string NomeDaImpressora(const std::string& Nome) {
  std::string N = Nome.substr(0, Nome.find(','));
  N.erase(0, N.find_first_not_of(' '));
  return N;
}



const char* TextoEspera(std::uint8_t Modo) {
  switch (Modo) {
    case 1: return "Preparando Formulário...";
    case 2: return "Preparando Danfe...";
    case 3: return "Preparando Formulário do Evento da NF-e...";
    case 4: return "Preparando Formulário de Inutilização da NF-e...";
    case 5: return "Preparando GNRE...";
    case 7: return "Preparando Boletos...";
    case 8: return "Preparando Etiquetas...";
    case 9: return "Preparando DAMDFe...";
  }
  return "";
}

}  // namespace

TKvPrinter::TKvPrinter() : FCodigos(CodigosDoDriver(1)) {}
TKvPrinter::~TKvPrinter() = default;

TKvPrinter& ObtemImpressora() {
  static TKvPrinter Unica;
  return Unica;
}

Imp::TConfiguracao ConfiguracaoImpressao() {
  const TIniFile Ini(KvAmbiente().CaminhoArquivoIni());
  Imp::TConfiguracao C;
  C.Padrao = Ini.ReadString("Impressoras", "Padrao", "");
  for (const auto& Linha : Ini.ReadSectionValues("FilasImpressao")) {
    const size_t Igual = Linha.find('=');
    if (Igual == std::string::npos) continue;
    Imp::TFila F{Linha.substr(0, Igual), Linha.substr(Igual + 1), {}};
    const size_t Barra = F.Caminho.find('|');
    if (Barra != std::string::npos) {
      F.Driver = F.Caminho.substr(Barra + 1);
      F.Caminho.resize(Barra);
    }
    C.Filas.push_back(std::move(F));
  }
  return C;
}

void TKvPrinter::Limpa() {
  Iniciado = PaginaPendente = false;
  Pagina = Linha = Coluna = 0;
  ParaArquivo = Visualizar = ParaEmail = SemRetornoCarro = Previa = false;
  NomeImpressora.clear();
  Paisagem = false;
}

const std::vector<Imp::TImpressora>& TKvPrinter::Impressoras() {
  if (!FImpressoras)
    FImpressoras = std::make_unique<std::vector<Imp::TImpressora>>(Imp::ListaImpressoras(ConfiguracaoImpressao()));
  return *FImpressoras;
}

void TKvPrinter::RecriaImpressoras() {
  FImpressoras.reset();
  Impressoras();
}

bool TKvPrinter::UsaMotorRelatorio() const {
  if (!TemDestinoArquivo()) return Previa || SemRetornoCarro || Paisagem;
  return (Paisagem || ParaArquivo || ParaEmail) && ExtensaoMinuscula(ArquivoSaida) != ".txt";
}

bool TKvPrinter::PaginaNoIntervalo() {
  if (Pagina > UltimaPagina) {
    KvAmbiente().ImpressaoCancelada = true;
    return false;
  }
  return Pagina >= PrimeiraPagina;
}

bool TKvPrinter::IniciaDocumento(const std::string& Titulo) {
  PaginaPendente = false;
  TituloDocumento = Titulo;
  if (TemDestinoArquivo() && (PerguntaArquivo || ArquivoSaida.empty())) {
    if (OnPedeArquivo && !OnPedeArquivo()) return false;
    if (ArquivoSaida.empty()) return false;
  }
  if (UsaMotorRelatorio() || Modo != 0) {
    IniciaSaida();
    Iniciado = true;
    return true;
  }
  if (TemDestinoArquivo()) {
    FBuffer.clear();
    return GravaArquivoFinal(ArquivoSaida, "", false);
  }
  AbreSpooler(Titulo, NomeImpressora);
  Iniciado = true;
  return true;
}

TKvSaidaFiscal* TKvPrinter::SaidaFiscal() const {
  switch (Modo) {
    case 2:
    case 3:
    case 4: return Danfe;
    case 5: return Gnre;
    case 7: return Boleto;
    case 9: return Damdfe;
  }
  return nullptr;
}

void TKvPrinter::IniciaSaida() {
  if (Modo == 0) {
    TKvRave::Inicia(NomeImpressora, MargemEsquerda, Paisagem, ArquivoSaida, 6,
                    Paisagem ? LinhasPaginaPaisagem : LinhasPaginaRetrato);
    return;
  }
  if (Modo == 1) return TKvRaveForm::Inicia(NomeImpressora, ArquivoSaida, Copias, PrimeiraPagina, UltimaPagina);
  if (Modo == 8) return TKvRaveEtiquetas::Inicia(NomeImpressora, ArquivoSaida, Copias);
  TKvSaidaFiscal* Saida = SaidaFiscal();
  if (!Saida) throw EKvImpressao("Modo de impressão " + std::to_string(Modo) + " sem documento.");
  Saida->ConfiguraSaida(NomeImpressora, ArquivoSaida, Copias, Previa && ArquivoSaida.empty());
}

bool TKvPrinter::Envia(const std::string& Texto, bool Forcado) {
  if (!Forcado && !PaginaNoIntervalo()) return true;
  if (Modo == 0 && UsaMotorRelatorio()) {
    std::string Faixas[4];
    Faixas[(Compactado ? 1 : 0) + (Expandido ? 2 : 0)] = std::string(static_cast<size_t>(Coluna), ' ') + Texto;
    try {
      TKvRave::Obtem().AdicionaLinha(Faixas[0], Faixas[1], Faixas[2], Faixas[3]);
    } catch (const std::exception&) {
      throw EKvImpressao("Erro na Inserção de Linha do Rave.");
    }
    return true;
  }
  if (TemDestinoArquivo()) {
    FBuffer += Texto;
    while (Utf8::Tamanho(FBuffer) >= TamanhoBuffer)
      if (!GravaBuffer(TamanhoBuffer)) return false;
    return true;
  }
  const std::string Bytes = Utf8ParaWindows1252(Texto);
  if (FEstadoSpooler != 3 || FSpooler->Escreve(Bytes) < Bytes.size())
    throw EKvImpressao("Erro na geração do Documento.");
  return true;
}

bool TKvPrinter::GravaBuffer(size_t Caracteres) {
  const std::string Parte = Utf8::Copia(FBuffer, 0, Caracteres);
  if (!GravaArquivoFinal(ArquivoSaida, Parte, true)) return false;
  FBuffer.erase(0, Parte.size());
  return true;
}

void TKvPrinter::AbreSpooler(const std::string& Titulo, const std::string& Impressora) {
  if (FEstadoSpooler == 0) {
    Imp::TConfiguracao Configuracao = ConfiguracaoImpressao();
    const std::string Nome =
        NomeDaImpressora(Impressora.empty() ? Imp::ImpressoraPadrao(Configuracao).substr(0, 80) : Impressora);
    FSpooler = std::make_unique<Imp::TTrabalhoBruto>(std::move(Configuracao));
    if (FSpooler->Abre(Nome)) FEstadoSpooler = 1;
  }
  if (FEstadoSpooler == 1 && FSpooler->IniciaDocumento(Titulo)) FEstadoSpooler = 2;
  if (FEstadoSpooler == 2 && FSpooler->IniciaPagina()) FEstadoSpooler = 3;
  switch (FEstadoSpooler) {
    case 3: return;
    case 0: throw EKvImpressao(std::string("Documento não pode ser aberto") + CausasSpooler);
    case 1: throw EKvImpressao(std::string("Documento não pode ser inicializado") + CausasSpooler);
    default: throw EKvImpressao(std::string("Página do documento não pode ser inicializada") + CausasSpooler);
  }
}

bool TKvPrinter::FechaSpooler() {
  if (FEstadoSpooler == 3) {
    EnviaComandoCorte();
    if (FSpooler->FimPagina()) FEstadoSpooler = 2;
  }
  if (FEstadoSpooler == 2 && FSpooler->FimDocumento()) FEstadoSpooler = 1;
  if (FEstadoSpooler == 1) {
    FSpooler->Fecha();
    FEstadoSpooler = 0;
  }
  return FEstadoSpooler == 0;
}

void TKvPrinter::EnviaComandoCorte() {
  if (ComandoCorte.empty()) return;
  const std::string Comando =
      TKvInterpretador::TiraAspas(TKvInterpretador().AvaliaComProcedimento(ComandoCorte, nullptr));
  if (!Comando.empty()) Envia(Comando, true);
}

void TKvPrinter::FinalizaDocumento(std::string& Arquivos) {
  struct TLimpa {
    TKvPrinter& P;
    ~TLimpa() { P.Iniciado = P.PaginaPendente = false; }
  } Limpa{*this};
  Arquivos.clear();
  if (Modo == 1) {
    ExecutaAguardandoMetodo(nullptr, TextoEspera(1), [] { TKvRaveForm::Obtem().Executa(); });
    TKvRaveForm::Termina(Arquivos);
    return;
  }
  if (Modo == 8) {
    ExecutaAguardandoMetodo(nullptr, TextoEspera(8), [] { TKvRaveEtiquetas::Obtem().Executa(); });
    TKvRaveEtiquetas::Termina(Arquivos);
    return;
  }
  if (Modo >= 2 && Modo <= 9 && Modo != 6) {
    TKvSaidaFiscal* Saida = SaidaFiscal();
    if (!Saida) throw EKvImpressao("Modo de impressão " + std::to_string(Modo) + " sem documento.");
    const std::uint8_t M = Modo;
    ExecutaAguardandoMetodo(nullptr, TextoEspera(M), [Saida, M] { Saida->Executa(M); });
    Arquivos = ArquivoSaida;
    return;
  }
  if (UsaMotorRelatorio()) {
    if (!Iniciado) return;
    TKvRave& Rave = TKvRave::Obtem();
    if (Rave.LinhaAberta()) Rave.FinalizaLinha();
    try {
      Rave.Executa();
    } catch (...) {
      std::string Nada;
      TKvRave::Termina(Nada);
      throw;
    }
    TKvRave::Termina(Arquivos);
    return;
  }
  if (TemDestinoArquivo()) {
    if (!FBuffer.empty()) GravaBuffer(std::string::npos);
    return;
  }
  if (Iniciado) FechaSpooler();
}
