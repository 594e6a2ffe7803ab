#pragma once
// The client dataset of every form and ad-hoc query: opening with the sort
// order kept, navigation by select kind, saving several datasets in one
// server transaction with the lock-conflict retry, and the database's lock,
// duplicate-key and relationship errors turned into messages.
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Espera.h"
#include "platform/data/ClientDataSet.h"

class TKvClientDataSet;

using TMethodRollBack = std::function<void(TKvClientDataSet& Sender, bool lErroPorDeadLock)>;
using TMarcaLinhaEvent = std::function<void(TKvClientDataSet& Sender, bool& lMarcaLinha)>;
using TKvNotifyEvent = std::function<void(TKvClientDataSet& Sender)>;

class TKvClientDataSet : public TClientDataSet {
public:
  TKvClientDataSet() = default;

  bool RetentaApplyUpdates = true;
  // The pause before each retry of a save refused by a lock.
  TEspera AguardaRetentativa = EsperaReal;
  bool ApplyControleNovo = false;
  TKvNotifyEvent OnBeforeCommit, OnAfterCommit;
  TMethodRollBack OnBeforeRollBack, OnAfterRollBack;
  TMarcaLinhaEvent OnBeforeMarcaLinha, OnAfterMarcaLinha;
  bool UsaSelectPrimeiro = false;

  // Opening and reading.
  virtual void Abre();
  void Reabre();
  bool AbreAtivo();
  void RecriaVazio();
  // Kind 0 first, 1 last, 2 by key, 3 all, 4 by key or last.
  bool AbrePorTipoSelect(int Tipo, int Chave, bool UltimoSeNaoAchar);
  int Pk() const;
  bool EmEdicao() const;
  bool VaiParaMarcador(const TBookmark& Marcador);
  // The parameters of the provider's query, as the server has them.
  void FetchParams();
  // "Expression expected but nothing found" answers false.
  bool Locate(std::string_view KeyFields, const std::vector<TValor>& KeyValues, TLocateOptions Options) override;

  // Saving.
  int ApplyUpdates(int MaxErrors) override;
  // This dataset's and the others' changes applied in one server
  // transaction; AntesDeConfirmar runs after the applies inside it (a raise
  // rolls it back).
  bool GravaComTransacao(const std::vector<TKvClientDataSet*>& Outros = {},
                         const std::function<void()>& AntesDeConfirmar = {});
  void IniciaTransacao();
  bool ConfirmaTransacao();
  void DesfazTransacao();
  const std::string& UltimoErro() const { return FUltimoErro; }

  // Rows and copies.
  void MarcaLinha(bool Marca, const std::string& Campo, const std::string& Marcado, const std::string& Desmarcado);
  void MarcaTodas(bool Marca, const std::string& Campo, const std::string& Marcado, const std::string& Desmarcado);
  void PercorreRegistros(bool DoPrimeiro, const std::function<void(bool& Para)>& Metodo);
  void TrocaValorInteiro(const std::string& Campo, int Antigo, int Novo);
  void TrocaValorTexto(const std::string& Campo, const std::string& Antigo, const std::string& Novo);
  void TrocaValorData(const std::string& Campo, TDateTime Antigo, TDateTime Novo);
  void AtribuiTodos(const std::string& Campo, const TValor& Valor);
  void ApagaTodos();
  void CopiaCamposPara(TClientDataSet& Destino, const std::vector<std::string>& Excluidos);
  bool CopiaPara(TKvClientDataSet& Destino, bool IncluiAtual);

  void SetActive(bool Valor) override;

protected:
  // An empty detail whose master moves lifts its disabled controls while it
  // takes the master's records, so that they show them.
  void DataEvent(TDataEvent Evento, TField* Campo) override;

private:
  void TrataErroGravacao(TClientDataSet& DataSet, const EReconcileError& E, TUpdateKind UpdateKind,
                         TReconcileAction& Action);
  void RetentaGravacao();
  bool GravaTentativa(const std::vector<TKvClientDataSet*>& Outros, const std::function<void()>& AntesDeConfirmar);
  bool TrocaValor(const std::string& Campo, const TValor& Antigo, const TValor& Novo);
  int PkExtremo(bool Primeiro);

  int FContadorRetentativas = 0;
  int FNivelApply = 0;
  bool FRetentando = false;
  bool FRetentou = false;
  int FResultadoRetentativa = 0;
  int FLimiteErros = 0;
  TReconcileErrorEvent FOnReconcileErrorForm;
  bool FInstalaTratamento = true;
  bool FConflitoTentativa = false;
  std::string FUltimoErro;
  bool FCopiando = false;
};

// The database's messages of a refused save, by its SQL code.
std::string MensagemErroBanco(const std::string& Mensagem, int SQLCode, TUpdateKind UpdateKind);
std::string MensagemChaveDuplicada(const std::string& Mensagem);
std::string MensagemRelacionamento(const std::string& Mensagem, TUpdateKind UpdateKind);
// A CHECK constraint (-297), an exception raised by a trigger or procedure
// (-836, its own text), a right the database user lacks (-551); empty when
// the message is not the database's text of that kind.
std::string MensagemRegraTabela(const std::string& Mensagem);
std::string MensagemExcecao(const std::string& Mensagem);
std::string MensagemSemPermissao(const std::string& Mensagem);
// What the user is told of a save refused without an exception (a lock given
// up, a dataset without the reconcile handling): its last error text.
std::string MensagemGravacaoRecusada(const TKvClientDataSet& Dados);
