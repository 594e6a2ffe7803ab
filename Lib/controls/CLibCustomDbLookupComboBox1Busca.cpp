// The lookup combo box's reading of its records: the named lookup's request,
// or the search condition that replaces ClausulaLookup; the query with the
// searched value as a parameter; and the copy and positioning of a CDSExplicito.
#include <algorithm>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/LookupInterno.h"
#include "Lib/controls/MarcaExecucao.h"
#include "Lib/core/LibServidor.h"
#include "platform/base/Erros.h"
#include "platform/base/Log.h"
#include "platform/base/Texto.h"
#include "platform/data/Conversao.h"
#include "platform/data/Field.h"
#include "platform/data/PedidoLookup.h"
#include "platform/funcoes/LibFuncoesSql.h"

namespace {
constexpr const char* PalavraClausula = "ClausulaLookup";

char Maiuscula(char C) { return C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C; }

// The first Palavra in Texto from Inicio, letters compared without case.
size_t ProcuraSemCaixa(const std::string& Texto, const std::string& Palavra, size_t Inicio = 0) {
  const auto It = std::search(Texto.begin() + static_cast<std::ptrdiff_t>(std::min(Inicio, Texto.size())),
                              Texto.end(), Palavra.begin(), Palavra.end(),
                              [](char A, char B) { return Maiuscula(A) == Maiuscula(B); });
  return It == Texto.end() ? std::string::npos : static_cast<size_t>(It - Texto.begin());
}

std::string TrocaTodosSemCaixa(std::string Texto, const std::string& De, const std::string& Para) {
  for (size_t P = ProcuraSemCaixa(Texto, De); P != std::string::npos; P = ProcuraSemCaixa(Texto, De, P + Para.size()))
    Texto.replace(P, De.size(), Para);
  return Texto;
}

std::string TrocaTodos(std::string Texto, const std::string& De, const std::string& Para) {
  for (size_t P = Texto.find(De); P != std::string::npos; P = Texto.find(De, P + Para.size()))
    Texto.replace(P, De.size(), Para);
  return Texto;
}

bool SoDigitos(const std::string& Texto) {
  return !Texto.empty() && std::all_of(Texto.begin(), Texto.end(), [](char C) { return C >= '0' && C <= '9'; });
}

// The ";"-separated entries of a list, blanks trimmed, empty ones left out.
std::vector<std::string> Entradas(const std::string& Lista) {
  std::vector<std::string> Itens;
  size_t Inicio = 0;
  while (Inicio <= Lista.size()) {
    size_t Fim = Lista.find(';', Inicio);
    if (Fim == std::string::npos) Fim = Lista.size();
    const std::string Item = Utf8::Apara(Lista.substr(Inicio, Fim - Inicio));
    if (!Item.empty()) Itens.push_back(Item);
    Inicio = Fim + 1;
  }
  return Itens;
}
}  // namespace

// ---- The condition ----

std::string TKvCustomDbLookupComboBox1::QualificaCampo(const std::string& Campo) const {
  const std::vector<std::string> Tabelas = Entradas(ListNomeTabelas);
  if (Tabelas.empty()) return {};
  const size_t Select = ProcuraSemCaixa(FSQL, "select");
  const size_t From = Select == std::string::npos ? std::string::npos : ProcuraSemCaixa(FSQL, "from", Select + 6);
  std::string Lista;
  if (From != std::string::npos)
    for (char C : FSQL.substr(Select + 6, From - Select - 6))
      if (C != ' ' && C != '\r' && C != '\n') Lista += C == ',' ? ';' : Maiuscula(C);
  Lista += ';';
  std::string Candidato;
  for (const std::string& Tabela : Tabelas) {
    Candidato = Tabela + "." + Campo;
    if (Lista.find(Utf8::Maiusculas(Candidato) + ";") != std::string::npos) return Candidato;
  }
  return Candidato;
}

bool TKvCustomDbLookupComboBox1::CampoNumerico(const std::string& Campo) const {
  const TField* F = FDados.Active() ? FDados.FindField(SemTabela(Campo)) : nullptr;
  return F && TipoNumerico(F->DataType());
}

std::string TKvCustomDbLookupComboBox1::CondicaoTexto() const {
  if (FKeyFieldDisplay.empty()) return "1 <> 1";
  const bool Digitos = SoDigitos(Utf8::Apara(LeText()));
  const std::string Display = QualificaCampo(FKeyFieldDisplay);
  std::string Condicao;
  if (!CampoNumerico(Display)) Condicao = "(cast(" + Display + " as VarChar(1000)) = :AK_Lookup)";
  else Condicao = Digitos ? "(" + Display + " = :AK_Lookup)" : "(0 = 1)";
  const std::vector<std::string> Acessos = Entradas(ListFieldAcesso);
  for (const std::string& Acesso : Acessos) {
    if (Acesso == Display) continue;
    if (!CampoNumerico(Acesso)) Condicao += " or (cast(" + Acesso + " as VarChar(1000)) = :AK_Lookup)";
    else if (Digitos) Condicao += "or (" + Acesso + " = :AK_Lookup)";
  }
  return Acessos.empty() ? Condicao : "(" + Condicao + ")";
}

std::string TKvCustomDbLookupComboBox1::MontaClausula(TTipoBusca Tipo) const {
  if (AbreTabelaEofBof != atNone && !FSelectFeito) {
    const std::string Display = QualificaCampo(FKeyFieldDisplay);
    const size_t From = ProcuraSemCaixa(FSQL, "FROM");
    const std::string Resto = From == std::string::npos ? std::string() : FSQL.substr(From);
    return Display + "=(Select " + (AbreTabelaEofBof == atBof ? "Min" : "Max") + "(" + Display + ") " +
           SubstituiClausula(Resto, "1=1", Tipo) + ")";
  }
  switch (Tipo) {
    case tbVazia: return "1 <> 1";
    case tbTodos: return " 1 = 1 ";
    case tbFiltro: return "Upper(" + QualificaCampo(CampoOrdenado()) + ") like :AK_Lookup";
    case tbChave: return FKeyField.empty() ? "1 <> 1" : ":PK_Lookup = " + QualificaCampo(FKeyField);
    case tbTexto: return CondicaoTexto();
    case tbNenhuma: break;
  }
  return "1 <> 1";
}

std::string TKvCustomDbLookupComboBox1::SubstituiClausula(const std::string& Sql, const std::string& Condicao,
                                                          TTipoBusca Tipo) const {
  std::string Texto = TrocaTodosSemCaixa(Sql, PalavraClausula, Condicao);
  if (Tipo != tbChave) return TrocaTodos(TrocaTodos(Texto, "<<", " "), ">>", " ");
  for (size_t Inicio = Texto.find("<<"); Inicio != std::string::npos; Inicio = Texto.find("<<")) {
    const size_t Fim = Texto.find(">>", Inicio + 2);
    if (Fim == std::string::npos) throw EKvLookup("Fim de bloco protegido não localizado. Componente:" + Name());
    Texto.replace(Inicio, Fim + 2 - Inicio, " ");
  }
  return Texto;
}

std::string TKvCustomDbLookupComboBox1::PedidoLookup(TTipoBusca Tipo) const {
  TPedidoLookup P{.Nome = FLookup};
  if (AbreTabelaEofBof != atNone && !FSelectFeito) {
    P.Modo = AbreTabelaEofBof == atBof ? TModoLookup::Primeiro : TModoLookup::Ultimo;
    return CodificaPedidoLookup(P);
  }
  switch (Tipo) {
    case tbTodos: P.Modo = TModoLookup::Todos; break;
    case tbFiltro:
      P.Modo = TModoLookup::Filtro;
      P.Coluna = SemTabela(CampoOrdenado());
      break;
    case tbChave:
      if (FKeyField.empty()) break;
      P.Modo = TModoLookup::Chave;
      P.Chave = SemTabela(FKeyField);
      break;
    case tbTexto:
      if (FKeyFieldDisplay.empty()) break;
      P.Modo = TModoLookup::Texto;
      P.Acessos.push_back({FKeyFieldDisplay, CampoNumerico(FKeyFieldDisplay)});
      for (const std::string& Acesso : Entradas(ListFieldAcesso))
        if (SemTabela(Acesso) != FKeyFieldDisplay) P.Acessos.push_back({SemTabela(Acesso), CampoNumerico(Acesso)});
      break;
    case tbVazia:
    case tbNenhuma: break;
  }
  return CodificaPedidoLookup(P);
}

// ---- The query ----

bool TKvCustomDbLookupComboBox1::ConsultaNecessaria(TTipoBusca Tipo) const {
  if (!FDados.Active() || FDados.Eof()) return true;
  const std::string Texto = Utf8::Apara(LeText());
  if (Texto != FUltimoTexto && !Texto.empty()) return true;
  if (DataField().empty()) return true;
  if (const TField* Vinculado = CampoVinculado(); Vinculado) {
    const std::string Chave = Vinculado->Text();
    if (Chave != FUltimaChave && Chave != "0") return true;
  }
  return Tipo == tbVazia || Tipo == tbTodos || Tipo == tbFiltro;
}

bool TKvCustomDbLookupComboBox1::ValorBuscadoEmBranco(TTipoBusca Tipo) const {
  if (Tipo == tbTexto) return Utf8::Apara(LeText()).empty();
  if (Tipo != tbChave) return false;
  if (FModoChave) return FValorChave.EhNulo() || ValorParaTexto(FValorChave) == "0";
  const TField* Vinculado = CampoVinculado();
  return !Vinculado || Vinculado->IsNull();
}

void TKvCustomDbLookupComboBox1::AtivaSelect(TTipoBusca Tipo) {
  if (Tipo == FTipoBusca || FExibindo || FConsultando || (Utf8::Apara(FSQL).empty() && FLookup.empty()) ||
      !ConsultaNecessaria(Tipo) || !Liberado())
    return;
  TMarcaExecucao Consultando(FConsultando);
  if (OnBeforeAtivaSelect) OnBeforeAtivaSelect(this);
  FValidado = false;
  FTipoBusca = Tipo;
  FDados.SetFiltered(false);
  FRestricao.reset();
  if (FDados.Active() && ValorBuscadoEmBranco(Tipo)) ApagaTodosRegistros(FDados);
  else AbreConsulta(Tipo);
  if (FDados.Active()) FDados.First();
  FSelectFeito = true;
}

void TKvCustomDbLookupComboBox1::AbreConsulta(TTipoBusca Tipo) {
  TParams Trabalho = Params;
  FDados.CommandText = FLookup.empty() ? SubstituiClausula(FSQL, MontaClausula(Tipo), Tipo) : PedidoLookup(Tipo);
  FDados.Close();
  EncerraTransacaoServidor(FDados);
  try {
    const std::string Texto = Utf8::Apara(LeText());
    if (Tipo == tbChave) {
      const TField* Vinculado = CampoVinculado();
      const TValor Chave = FModoChave ? FValorChave : Vinculado ? Vinculado->Value() : TValor();
      Trabalho.CreateParam(TFieldType::ftString, "PK_Lookup").Value =
          Chave.EhNulo() ? TValor() : TValor::Texto(ValorParaTexto(Chave));
    } else if (Tipo == tbTexto) {
      Trabalho.CreateParam(TFieldType::ftString, "AK_Lookup").Value = TValor::Texto(Texto);
    } else if (Tipo == tbFiltro) {
      const std::string Filtro = FEditFiltro ? Utf8::Maiusculas(Utf8::Apara(FEditFiltro->Text())) : std::string();
      Trabalho.CreateParam(TFieldType::ftString, "AK_Lookup").Value = TValor::Texto("%" + Filtro + "%");
    }
    FDados.Params = TParams();
    if (!FLookup.empty())
      FDados.Params = Trabalho;
    else
      for (const std::string& Nome : ParametrosDoSql(FDados.CommandText)) {
        TParam& Param = FDados.Params.CreateParam(TFieldType::ftUnknown, Nome);
        if (const TParam* Valor = Trabalho.FindParam(Nome)) {
          Param.DataType = Valor->DataType;
          Param.Value = Valor->Value;
        }
      }
    if (FLookup.empty()) AtribuiSQL(FSQL);
    FDados.Abre();
    if ((Tipo == tbChave || Tipo == tbTexto) && !ListFieldAcesso.empty() && FDados.RecordCount() > 1)
      RestringePorAcesso();
  } catch (const std::exception& E) {
    // A lookup the server refuses the user reads no rows: the combo finds nothing.
    if (!FLookup.empty() && E.what() == MensagemLookupSemDireito(FLookup)) {
      RegistraLog(Name() + ": " + E.what());
      FDados.Close();
      return;
    }
    AbreSemRegistros();
    throw;
  }
  if (!FDados.Active()) AbreSemRegistros();
}

// The SQL with no records, so that the dataset has its columns.
void TKvCustomDbLookupComboBox1::AbreSemRegistros() {
  const TParams Anteriores = FDados.Params;
  FDados.Close();
  if (!FLookup.empty()) {
    FDados.CommandText = CodificaPedidoLookup({.Nome = FLookup});
    FDados.Abre();
    return;
  }
  FDados.CommandText = SubstituiClausula(FSQL, "1<>1", tbTodos);
  FDados.Params = TParams();
  for (const std::string& Nome : ParametrosDoSql(FDados.CommandText)) {
    TParam& Param = FDados.Params.CreateParam(TFieldType::ftUnknown, Nome);
    if (const TParam* Valor = Anteriores.FindParam(Nome)) Param = *Valor;
  }
  FDados.Abre();
}

// Several records answered the typed text: the one whose code (or, in turn,
// access column) equals it is kept.
void TKvCustomDbLookupComboBox1::RestringePorAcesso() {
  const std::string Texto = Utf8::Apara(LeText());
  const bool Digitos = SoDigitos(Texto);
  FTextoRestricao = Texto;
  std::vector<std::string> Colunas{FKeyFieldDisplay};
  for (const std::string& Acesso : Entradas(ListFieldAcesso)) Colunas.push_back(SemTabela(Acesso));
  for (size_t I = 0; I < Colunas.size(); ++I) {
    const TField* Campo = FDados.FindField(Colunas[I]);
    const bool Numerico = Campo && TipoNumerico(Campo->DataType());
    if (I > 0 && Numerico != Digitos) {
      FRestricao.reset();
      FDados.SetFiltered(false);
      return;
    }
    FRestricao = TRestricao{Colunas[I], Numerico && Digitos};
    FDados.SetFiltered(false);
    FDados.SetFiltered(true);
    if (!FDados.IsEmpty()) return;
  }
}

void TKvCustomDbLookupComboBox1::LeMinimoSelect() {
  TKvClientDataSet Minimo;
  Minimo.RemoteServer = FDados.RemoteServer;
  Minimo.ProviderName = ProvedorLookups;
  Minimo.CommandText = CodificaPedidoLookup({.Nome = "MinimoSelect", .Modo = TModoLookup::Todos});
  Minimo.Params.CreateParam(TFieldType::ftString, "NomeCadastro").Value =
      TValor::Texto(Utf8::Maiusculas(TabelaMinimoSelect));
  Minimo.Reabre();
  if (!Minimo.IsEmpty()) AtribuiMinimoParaSelect(Minimo.FieldByName("MinimoSelect").AsInteger());
}

bool TKvCustomDbLookupComboBox1::BuscaRegistro(TTipoBusca Tipo) {
  if (!FCDSExplicito) {
    if (!FSelectFeito && !TabelaMinimoSelect.empty() && FDados.RemoteServer) LeMinimoSelect();
    AtivaSelect(Tipo);
    return true;
  }
  if (!FCDSExplicito->Active() && !FCDSExplicito->DataSetField() && FCDSExplicito->RemoteServer)
    FCDSExplicito->Abre();
  if (!Liberado() || !FCDSExplicito->Active()) return false;
  return CopiaCDSExplicito(Tipo != tbTodos) && PosicionaCDSExplicito(Tipo);
}

// ---- CDSExplicito ----

bool TKvCustomDbLookupComboBox1::CopiaCDSExplicito(bool AcrescentaVazio) {
  if (FCopiando) return false;
  const bool Pula = FPulaPrimeiraCopia && FDataLink.DataSource();
  FPulaPrimeiraCopia = false;
  if (Pula) return false;
  TMarcaExecucao Copiando(FCopiando);
  FDados.DisableControls();
  bool Copiou = false;
  try {
    FDados.Close();
    FDados.SetFiltered(false);
    FRestricao.reset();
    if (!Filtro.empty()) {
      FCDSExplicito->SetFilter(Filtro);
      FCDSExplicito->SetFiltered(true);
    }
    Copiou = FCDSExplicito->CopiaPara(FDados, true);
    FCDSExplicito->SetFiltered(false);
    FCDSExplicito->SetFilter({});
    if (Copiou && AcrescentaVazio) {
      for (int I = 0; I < FDados.FieldCount(); ++I) FDados.Fields(I).Required = false;
      FDados.Append();
      FDados.Post();
    }
  } catch (...) {
    FCDSExplicito->SetFiltered(false);
    FCDSExplicito->SetFilter({});
    FDados.EnableControls();
    throw;
  }
  FDados.EnableControls();
  return Copiou;
}

bool TKvCustomDbLookupComboBox1::Localiza(const std::string& Campo, const TValor& Valor) {
  if (!FDados.FindField(Campo)) return false;
  try {
    return FDados.Locate(Campo, {Valor}, 0);
  } catch (const EConvertError&) {
    return false;  // a text that the column's type cannot hold matches no record
  }
}

bool TKvCustomDbLookupComboBox1::LocalizaChave() {
  if (FModoChave) return Localiza(FKeyField, FValorChave);
  if (DataField().empty()) return false;
  if (const TField* Vinculado = CampoVinculado()) return Localiza(FKeyField, Vinculado->Value());
  return Localiza("PK", TValor());
}

bool TKvCustomDbLookupComboBox1::PosicionaCDSExplicito(TTipoBusca Tipo) {
  if (!FDados.Active()) return false;
  if (AbreTabelaEofBof != atNone && !FSelectFeito) {
    if (AbreTabelaEofBof == atBof) {
      FDados.First();
    } else {
      FDados.Last();
      FDados.Prior();
    }
  } else {
    const bool Local = ProvedorLocal();
    if (Local) FDados.SetFiltered(false);
    switch (Tipo) {
      case tbVazia:
        FDados.Last();
        FDados.Next();
        break;
      case tbTodos:
      case tbFiltro:
        if (Local) FDados.SetFiltered(true);
        else FDados.First();
        break;
      case tbChave: LocalizaChave(); break;
      case tbTexto: Localiza(FKeyFieldDisplay, TValor::Texto(Utf8::Apara(LeText()))); break;
      case tbNenhuma: break;
    }
  }
  FSelectFeito = true;
  return true;
}
